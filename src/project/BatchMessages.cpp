/*
 * Turns the batch's input messages and design problems into Russian text for the project window. A
 * field gets the heading of its input column if one matches, else a name from a fixed table, else
 * the batch's own field text.
 */
#include "project/BatchMessages.h"

#include "project/ProjectColumns.h"

namespace project {

QString russianField(const QString& field) {
    // Runs over the input columns only, from ColName up to but not including ColTaken, so a field
    // equal to a column's project-file name gets that column's heading.
    for (int c = ColName; c < ColTaken; ++c)
        if (fieldName(c) == field)
            return columnTitle(c);
    static const std::pair<const char*, const char*> others[] = {
        {"steel.ry", "Ry"},
        {"limit.rule", "Предел λ (правило)"},
        {"limit.value", "Предел λ (значение)"},
        {"section", "сечение"},
        {"member", "стержень"},
        {"norms", "нормы"},
        {"file", "файл отчета"},
        {"shifr", "шифр"},
        {"author", "исполнитель"},
        {"organisation", "организация"},
    };
    for (const auto& [english, russian] : others)
        if (field == QLatin1String(english))
            return QString::fromUtf8(russian);
    return batch::fieldText(field);
}

QString russianMessage(const batch::InputMessage& message, int memberNumber) {
    // A copy, so the caller's message keeps its number; only member messages are renumbered, and
    // only when memberNumber is above 0.
    batch::InputMessage m = message;
    if (memberNumber > 0 && m.subject == batch::Subject::Member)
        m.member = memberNumber;
    return batch::messageText(m, batch::Language::Russian, russianField);
}

QStringList russianMessages(const batch::InputMessages& messages, int memberNumber) {
    QStringList out;
    for (const batch::InputMessage& m : messages)
        out << russianMessage(m, memberNumber);
    return out;
}

QString russianProblem(const batch::DesignProblem& problem) {
    return problem.text(batch::Language::Russian);
}

} // namespace project
