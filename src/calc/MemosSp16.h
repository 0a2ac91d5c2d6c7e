#pragma once
// Reference texts of the additional-data dialog under SP 16.13330.2017: the tables the user
// chooses γn, γc and the limit slenderness from. Plain text for read-only memos in a
// fixed-pitch font, as the texts for SNiP II-23-81*. The γc and limit-slenderness texts are made
// from the rows of the code's tables compiled in from src/calc/data (TablesSp16.h), quoted as
// the data files give them; the γn text quotes ГОСТ 27751-2014.

#include <QString>

namespace calc {

// γn: ГОСТ 27751-2014, table 2 with its note, and its rule 10.3.
QString gammaNMemoSp16();
// γc: fragment of table 1 (rows 1 to 5) with notes 1 and 5.
QString gammaCMemoSp16();
// Limit slenderness of compressed members: table 32 with its note on α.
QString compressionLimitsMemoSp16();
// Limit slenderness of tension members: table 33 with its notes.
QString tensionLimitsMemoSp16();

} // namespace calc
