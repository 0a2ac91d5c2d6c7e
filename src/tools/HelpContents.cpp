/*
 * Builds the help layer from HTML topics compiled into Qt resources under ":/help/" and from a
 * fixed list of contents lines. The first call that needs topics loads every topic file once into
 * a static list, ordered by the viewer contents and then by file name, and extracts each topic's
 * title, plain text and keywords with regular expressions. Id lookups scan that list without
 * regard to case, and the keyword index is built once from it. Searches compare lower-cased text
 * with "ё" folded to "е", and context numbers map to topic ids through a fixed table.
 */
#include "tools/HelpContents.h"

#include "common/HelpContexts.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>

// The topics are compiled in from help/help.qrc. Naming the resource's init
// function here (outside any namespace, as Qt asks) also makes the linker keep it when this library
// is static.
static void initHelpResources() {
    // Registers the resource set named help; topics() calls this before it lists the folder, so
    // the files are there when it reads them.
    Q_INIT_RESOURCE(help);
}

namespace tools {

namespace {

const QString kTopicFolder = QStringLiteral(":/help/");

// One loaded topic. The id is the file name without ".html", and the other fields are all derived
// once from html when the topic is loaded.
struct Topic {
    QString id;
    QString html;
    QString title;
    QString plainText;
    QStringList keywords;
};

// Numeric references are decoded first, in one pass that copies the text between matches, so
// "a&#65;b" becomes "aAb". Named entities follow, with "&amp;" last, so "&amp;lt;" ends as "&lt;"
// and not "<".
QString decodeEntities(QString text) {
    static const QRegularExpression numeric(QStringLiteral("&#(\\d+);"));
    QString out;
    qsizetype last = 0;
    for (auto it = numeric.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        // The capture holds only decimal digits; toUInt gives the code, which is cast to a single
        // UTF-16 unit.
        out += QChar(char16_t(m.captured(1).toUInt()));
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    out.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    out.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    out.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    out.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    out.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return out;
}

// Tags are removed before entities are decoded, so an escaped "&lt;b&gt;" survives as the literal
// text "<b>". simplified() then collapses whitespace runs and trims the ends.
QString stripTags(const QString& html) {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString text = html;
    text.remove(tag);
    return decodeEntities(text).simplified();
}

// The pattern must have capture group 1. It is compiled on every call, ignores case, and lets "."
// cross line ends. The result is an empty string when nothing matches.
QString firstMatch(const QString& html, const QString& pattern) {
    const QRegularExpression re(pattern, QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::DotMatchesEverythingOption);
    const auto m = re.match(html);
    return m.hasMatch() ? stripTags(m.captured(1)) : QString();
}

// Drops the head so the title and meta keywords stay out of the searchable text. It also turns
// line breaks and block-closing tags into spaces, so "<p>a</p><p>b</p>" gives "a b" rather than
// "ab". The greedy head pattern removes everything from the first "<head>" to the last "</head>".
QString bodyPlainText(const QString& html) {
    static const QRegularExpression head(QStringLiteral("<head>.*</head>"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression blockEnd(
        QStringLiteral("<br\\s*/?>|</(p|h\\d|li|tr|td|th|div|pre)>"),
        QRegularExpression::CaseInsensitiveOption);
    QString body = html;
    body.remove(head);
    body.replace(blockEnd, QStringLiteral(" "));
    return stripTags(body);
}

// Meta keywords are split on ";", trimmed, and empty pieces dropped, so content "Фасонка; ; Сталь"
// yields "Фасонка" and "Сталь". Every h2 heading is then appended after them.
QStringList topicKeywords(const QString& html) {
    QStringList keywords;
    const QString meta =
        firstMatch(html, QStringLiteral("<meta\\s+name=\"keywords\"\\s+content=\"([^\"]*)\""));
    for (const QString& k : meta.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!k.trimmed().isEmpty())
            keywords << k.trimmed();
    }
    static const QRegularExpression h2(QStringLiteral("<h2[^>]*>(.*?)</h2>"),
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::DotMatchesEverythingOption);
    // Headings without their section numbers ("3. Фасонка" is listed as "Фасонка").
    static const QRegularExpression number(QStringLiteral("^\\d+\\.\\s*"));
    // The lazy capture takes each heading separately even when several share a line, and number
    // removes only a leading "3. " style prefix.
    for (auto it = h2.globalMatch(html); it.hasNext();)
        keywords << stripTags(it.next().captured(1)).remove(number);
    return keywords;
}

// Gives an empty string when the resource cannot be opened; that topic then has empty html, which
// the viewer treats as a missing topic.
QString readResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// All topics, loaded once: contents order first, then any topic file the contents
// does not name, by name.
const QList<Topic>& topics() {
    // The function-local static is initialised once, on the first call, and every later call
    // returns the same list. Heading entries carry no topic id and are skipped.
    static const QList<Topic> all = [] {
        initHelpResources();
        QStringList order;
        for (const auto& e : parseHelpContents(helpViewerContentsLines()).entries) {
            if (!e.topicId.isEmpty())
                order << e.topicId;
        }
        // The file names come back sorted by name. Each one is removed as it is placed, so the
        // second loop sees only files the contents does not name.
        QStringList files =
            QDir(kTopicFolder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
        QList<Topic> list;
        auto add = [&list](const QString& id, const QString& path) {
            Topic t;
            t.id = id;
            t.html = readResource(path);
            t.title = firstMatch(t.html, QStringLiteral("<title>(.*?)</title>"));
            t.plainText = bodyPlainText(t.html);
            t.keywords = topicKeywords(t.html);
            list << t;
        };
        for (const QString& id : order) {
            const QString file = id + QStringLiteral(".html");
            // removeAll compares case-sensitively. A contents id that has no file adds nothing
            // here, and an id named twice adds its topic once, because its file is removed the
            // first time.
            if (files.removeAll(file) > 0)
                add(id, kTopicFolder + file);
        }
        for (const QString& file : files)
            add(file.chopped(5), kTopicFolder + file);
        return list;
    }();
    return all;
}

// A linear scan that ignores case. The returned pointer points into the static list and stays
// valid for the program's lifetime.
const Topic* findTopic(const QString& topicId) {
    for (const Topic& t : topics()) {
        if (t.id.compare(topicId, Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

// "Ёлка" becomes "ёлка" and then "елка", so the upper- and lower-case letter are both folded.
QString searchForm(const QString& text) {
    QString s = text.toLower();
    s.replace(QChar(0x0451), QChar(0x0435)); // ё -> е
    return s;
}

// Splits on runs of whitespace and drops empty pieces, so "  a  b " gives ["a","b"] and a blank
// query gives an empty list.
QStringList queryWords(const QString& query) {
    return searchForm(query).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Matches substrings, not whole words. An empty word list always matches, because all_of over
// nothing is true.
bool containsAll(const QString& text, const QStringList& words) {
    const QString s = searchForm(text);
    return std::all_of(words.begin(), words.end(),
                       [&s](const QString& w) { return s.contains(w); });
}

} // namespace

QStringList helpContentsFileLines() {
    return {
        QStringLiteral(":Base  Kelvor.HLP"),
        QStringLiteral(":Title Kelvor Help"),
        QStringLiteral("1 Введение=Begin"),
        QStringLiteral("1 Лицензионное соглашение=Topic19"),
        QStringLiteral("1 Порядок работы с программой"),
        QStringLiteral("2 Шаг 1. Запуск программы=Step1"),
        QStringLiteral("2 Шаг 2. Начало расчета=Step2"),
        QStringLiteral("2 Шаг 3. Ввод исходных данных=Step3"),
        QStringLiteral("2 Шаг 4. Ввод дополнительных данных=Step4"),
        QStringLiteral("2 Шаг 5. Задание предельной гибкости стержня lu=Step5"),
        QStringLiteral("2 Шаг 6. Выбор типа сечения стержня=Step6"),
        QStringLiteral("2 Шаг 7. Задание толщины фасонки=Step7"),
        QStringLiteral("2 Шаг 8. Сортамент=Step8"),
        QStringLiteral("2 Шаг 9. Уточнение расчетного сопротивления стали Ry=Step9"),
        QStringLiteral("2 Шаг 10. Просмотр результатов расчета=Step10"),
        QStringLiteral("2 Шаг 11. Просмотр, редактирование и печать результатов расчета=Step11"),
        QStringLiteral("1 Приложения"),
        QStringLiteral("2 Приложение 1.  КЛАССЫ ответственности зданий=Topic12"),
        QStringLiteral("2 Приложение 2.  Рекомендуемые толщины фасонок=Topic13"),
        QStringLiteral("2 Приложение 3.  Определение коэффициента продольного изгиба =Topic14"),
        QStringLiteral("2 Приложение 4.  Алгоритм подбора сечений стержней=Topic16"),
        QStringLiteral("1 Литература=Step16"),
    };
}

// indexOf needs the exact appendix 4 text; if that text were absent it would return -1 and the
// three lines would go to the front. Consecutive positions keep them in the written order after
// it.
QStringList helpViewerContentsLines() {
    QStringList lines = helpContentsFileLines();
    const qsizetype appendix4 =
        lines.indexOf(QStringLiteral("2 Приложение 4.  Алгоритм подбора сечений стержней=Topic16"));
    lines.insert(appendix4 + 1, QStringLiteral("2 Приложение 5.  Расчет по СП 16.13330.2017=Sp16"));
    lines.insert(appendix4 + 2,
                 QStringLiteral("2 Приложение 6.  Местная устойчивость и прокладки=Local"));
    lines.insert(appendix4 + 3, QStringLiteral("2 Приложение 7.  Ферма по очертанию=Truss"));
    return lines;
}

HelpContents parseHelpContents(const QStringList& lines) {
    static const QRegularExpression entry(QStringLiteral("^\\s*(\\d+)\\s+(.*)$"));
    HelpContents contents;
    QList<int> headings; // open headings, shallowest first
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        // The directive name is the text up to the first space, lower-cased, and the value is the
        // trimmed rest. Directives other than ":base" and ":title" are read and dropped.
        if (line.startsWith(QLatin1Char(':'))) {
            const qsizetype gap = line.indexOf(QLatin1Char(' '));
            const QString name = line.left(gap < 0 ? line.size() : gap).toLower();
            const QString value = gap < 0 ? QString() : line.mid(gap).trimmed();
            if (name == QLatin1String(":base"))
                contents.base = value;
            else if (name == QLatin1String(":title"))
                contents.title = value;
            continue;
        }
        const auto m = entry.match(line);
        if (!m.hasMatch())
            continue;
        HelpContentsEntry e;
        // The level is clamped to at least 1, so "0 Текст" becomes a top-level entry.
        e.level = std::max(1, m.captured(1).toInt());
        QString rest = m.captured(2);
        const qsizetype eq = rest.indexOf(QLatin1Char('='));
        if (eq >= 0) {
            QString ref = rest.mid(eq + 1);
            ref = ref.section(QLatin1Char('>'), 0, 0).section(QLatin1Char('@'), 0, 0);
            e.topicId = ref.trimmed();
            rest.truncate(eq);
        }
        e.title = rest.trimmed();
        if (e.title.isEmpty() && e.topicId.isEmpty())
            continue;
        // Only a heading (an entry without a topic) opens a level.
        while (!headings.isEmpty() && contents.entries[headings.last()].level >= e.level)
            headings.removeLast();
        // Example: heading "1 Порядок работы" at index 4 is open; "2 Шаг 1=Step1" pops nothing,
        // because 1 < 2, so its parent is 4. A later "1 Приложения" pops index 4 and gets parent
        // -1.
        e.parent = headings.isEmpty() ? -1 : headings.last();
        contents.entries << e;
        // Topics are never pushed, so an entry that follows a topic of a lower level still hangs
        // under the last open heading.
        if (e.topicId.isEmpty())
            headings << int(contents.entries.size() - 1);
    }
    return contents;
}

// The help context numbers of the windows and the topic each one opens. Numbers
// 11, 12, 13 and 16 are not used by a window; they open the topic of that number.
static const QList<QPair<int, QString>>& contextMap() {
    using namespace HelpContexts;
    // Built once, in the order written here, which is the order helpContextNumbers returns.
    // Several numbers may share a topic, as two do with "Step4".
    static const QList<QPair<int, QString>> map = {
        {kAdditionalData, QStringLiteral("Step4")},
        {kMainWindow, QStringLiteral("Step1")},
        {kMemberInput, QStringLiteral("Step3")},
        {kAdditionalDataTables, QStringLiteral("Step4")},
        {kLimitTables, QStringLiteral("Step5")},
        {kSectionTypeChooser, QStringLiteral("Step6")},
        {kGussetTable, QStringLiteral("Step7")},
        {kCatalogue, QStringLiteral("Step8")},
        {kRyByThickness, QStringLiteral("Step9")},
        {kResults, QStringLiteral("Step10")},
        {kReportFiles, QStringLiteral("Step11")},
        {kResponsibilityClasses, QStringLiteral("Topic12")},
        {kGussetByForce, QStringLiteral("Topic13")},
        {kPhiCalculator, QStringLiteral("Topic14")},
        {kSelectionAlgorithm, QStringLiteral("Topic16")},
        {kAbout, QStringLiteral("Topic19")},
        {kProject, QStringLiteral("Project")}, // not in the contents file
        {kTrussPanel, QStringLiteral("Truss")},
    };
    return map;
}

QList<int> helpContextNumbers() {
    QList<int> numbers;
    for (const auto& [number, topic] : contextMap())
        numbers << number;
    return numbers;
}

// The first pair with the number wins; an unmapped number gives an empty id.
QString helpTopicForContext(int contextNumber) {
    for (const auto& [number, topic] : contextMap()) {
        if (number == contextNumber)
            return topic;
    }
    return {};
}

QStringList helpTopicIds() {
    QStringList ids;
    for (const Topic& t : topics())
        ids << t.id;
    return ids;
}

// Returns the stored spelling, so "step3" gives "Step3" when the file is Step3.html.
QString helpCanonicalTopicId(const QString& topicId) {
    const Topic* t = findTopic(topicId);
    return t ? t->id : QString();
}

bool helpTopicExists(const QString& topicId) {
    return findTopic(topicId) != nullptr;
}

// These accessors return an empty string for an unknown id, the same result as for a topic whose
// file was empty.
QString helpTopicHtml(const QString& topicId) {
    const Topic* t = findTopic(topicId);
    return t ? t->html : QString();
}

QString helpTopicTitle(const QString& topicId) {
    const Topic* t = findTopic(topicId);
    return t ? t->title : QString();
}

QString helpTopicPlainText(const QString& topicId) {
    const Topic* t = findTopic(topicId);
    return t ? t->plainText : QString();
}

QString helpContextNotFoundText(int contextNumber) {
    return QStringLiteral("Раздел справки № %1 не найден.").arg(contextNumber);
}

QString helpTopicNotFoundText(const QString& topicId) {
    return QStringLiteral("Раздел справки «%1» не найден.").arg(topicId);
}

// Keyed by the search form, so keywords that differ only in case or ё/е share one entry and keep
// the first spelling seen. Topic ids are added in load order, without repeats. QMap sorts by
// UTF-16 code units, not by locale.
QList<HelpIndexEntry> helpIndex() {
    static const QList<HelpIndexEntry> index = [] {
        QMap<QString, HelpIndexEntry> byKey; // keyed by the search form, so sorted
        for (const Topic& t : topics()) {
            for (const QString& k : t.keywords) {
                HelpIndexEntry& e = byKey[searchForm(k)];
                if (e.keyword.isEmpty())
                    e.keyword = k;
                if (!e.topicIds.contains(t.id))
                    e.topicIds << t.id;
            }
        }
        return byKey.values();
    }();
    return index;
}

// Only the first query word decides the prefix group. For "фас", "Фасонка" goes first and "Толщина
// фасонки" goes after it, and each group keeps index order. An empty query places every entry in
// the second group, unchanged.
QList<HelpIndexEntry> searchHelpIndex(const QString& query) {
    const QStringList words = queryWords(query);
    QList<HelpIndexEntry> prefix;
    QList<HelpIndexEntry> inside;
    for (const HelpIndexEntry& e : helpIndex()) {
        if (!containsAll(e.keyword, words))
            continue;
        if (!words.isEmpty() && searchForm(e.keyword).startsWith(words.first()))
            prefix << e;
        else
            inside << e;
    }
    return prefix + inside;
}

QStringList searchHelpTopics(const QString& query) {
    const QStringList words = queryWords(query);
    QStringList found;
    if (words.isEmpty())
        return found;
    for (const Topic& t : topics()) {
        // Title and text are joined by a space, so a word can also match across that join.
        if (containsAll(t.title + QLatin1Char(' ') + t.plainText, words))
            found << t.id;
    }
    return found;
}

} // namespace tools
