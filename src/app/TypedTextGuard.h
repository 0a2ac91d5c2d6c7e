#pragma once
// What a field of the member input dialog cannot hold is refused, never cut
// short. A masked field ("!99999.99") would drop a digit typed past its last
// place, move a sixth digit before the point to after it (123456 would read
// 12345.6) and drop a character it does not take (a comma); a field of at most
// 50 characters would drop what is typed or pasted past them. The guard, an
// event filter on the field, looks at each typed key, paste (keys, context
// menu, middle button) and drop before the field takes it: what the field
// holds whole goes on as the field always took it; anything else is refused
// with an information box that says why, and the field keeps its text.

#include <QObject>
#include <QString>

class QLineEdit;

namespace app {

class TypedTextGuard : public QObject {
    Q_OBJECT
public:
    // Guards `edit` (and is owned by it); `fieldName` names the field in the
    // messages ("Продольная сила").
    TypedTextGuard(QLineEdit* edit, QString fieldName);

    // Why `text` typed or pasted at the field's cursor (over its selection)
    // would not be held whole; empty when it would.
    QString refusal(const QString& text) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Why a masked field would not hold `text`; the place of its last
    // character in `lastPlaced`.
    QString maskRefusal(const QString& text, qsizetype* lastPlaced) const;
    QString noRoomText(const QString& text) const;
    // Refuses `text` when the field cannot hold it; true when refused.
    bool refused(const QString& text) const;
    // The same for a typed key, which may follow the field's own step over
    // the point.
    bool keyRefused(const QString& text);
    bool contextMenu(QEvent* event);

    QLineEdit* edit_;
    QString fieldName_;
    // Where a masked field put its cursor by itself, behind the point, after
    // the last digit before it was typed (-1: it did not).
    int autoAdvancedTo_ = -1;
};

} // namespace app
