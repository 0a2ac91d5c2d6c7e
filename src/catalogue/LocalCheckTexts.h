#pragma once
// The Russian texts of the local checks on screen: the catalogue window's
// status bar, the results window, the project window and the text of
// "Подобрать". (The report writes its own ASCII-styled lines.)

#include "calc/LocalStability.h"

#include <QString>

namespace catalogue {

// "полки", "стенки", "стенки трубы": the element as "Местная устойчивость …
// не обеспечена" names it.
QString localElementGenitive(calc::LocalElement element);

// "Полка уголка", "Стенка тавра", "Полка тавра", "Стенка профиля", "Стенка
// трубы"; "Стенка трубы" also for a pipe that needs no check.
QString localElementName(calc::LocalElement element);

// The element's slenderness and its limit: "λ̄w = 0.84 > 0.69",
// "λ̄f = 0.341 ≤ 0.456", "r/t = 46.17 ≤ π·√(E/Ry) = 92.04",
// "σ1 = 106.38 МПа ≤ γc·ψ·Ry = 217.77 МПа"; a pipe without a check:
// "r/t = 4.50 ≤ ½·π·√(E/Ry) = 46.02, проверка не требуется". Two decimals, three
// where two would show a failing pair as equal.
QString localComparisonText(const calc::LocalElementCheck& check);

// The verdict of the governing element: "Местная устойчивость стенки не
// обеспечена: λ̄w = 0.84 > 0.69" or "Местная устойчивость обеспечена: …".
QString localVerdictText(const calc::LocalStability& stability);

// "п. 7.3.2, табл. 9, ф. (29) СП 16.13330.2017".
QString clauseText(const calc::Clause& clause);

// "через не более 1228 мм, не менее 2 шт." (tension: "… 1 шт." or "не
// требуются" when the member is shorter than one spacing).
QString fillerPlatesText(const calc::FillerPlates& plates);

// For a tension member: the net section weakened by holes is not checked.
QString netSectionNote(int code);

} // namespace catalogue
