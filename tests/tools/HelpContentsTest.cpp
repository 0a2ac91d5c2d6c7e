/*
 * Checks the help content layer from the raw contents file to what users can search. It covers the
 * contents file text and the parser that turns its "level title=topic" lines into a flat entry
 * list with parent indices. It also covers the topic store (titles, HTML, plain text and links
 * between topics), the mapping from window context numbers to topics, the keyword index and the
 * full-text search. Most tests start from the parsed contents and follow each entry to its topic,
 * so a change to the file, a topic or the index fails where it stops agreeing with the others. The
 * counts are fixed: adding an entry or topic means updating kContentsFile, the counts of 20, 18
 * and 22, and the three viewer-only entries.
 */
#include "tools/HelpContents.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The contents file as the help engine expects it, line by line.
const QStringList kContentsFile = {
    ":Base  Kelvor.HLP",
    ":Title Kelvor Help",
    "1 Введение=Begin",
    "1 Лицензионное соглашение=Topic19",
    "1 Порядок работы с программой",
    "2 Шаг 1. Запуск программы=Step1",
    "2 Шаг 2. Начало расчета=Step2",
    "2 Шаг 3. Ввод исходных данных=Step3",
    "2 Шаг 4. Ввод дополнительных данных=Step4",
    "2 Шаг 5. Задание предельной гибкости стержня lu=Step5",
    "2 Шаг 6. Выбор типа сечения стержня=Step6",
    "2 Шаг 7. Задание толщины фасонки=Step7",
    "2 Шаг 8. Сортамент=Step8",
    "2 Шаг 9. Уточнение расчетного сопротивления стали Ry=Step9",
    "2 Шаг 10. Просмотр результатов расчета=Step10",
    "2 Шаг 11. Просмотр, редактирование и печать результатов расчета=Step11",
    "1 Приложения",
    "2 Приложение 1.  КЛАССЫ ответственности зданий=Topic12",
    "2 Приложение 2.  Рекомендуемые толщины фасонок=Topic13",
    "2 Приложение 3.  Определение коэффициента продольного изгиба =Topic14",
    "2 Приложение 4.  Алгоритм подбора сечений стержней=Topic16",
    "1 Литература=Step16",
};

// The file must come back verbatim, including the two blanks after ":Base" and the blank before
// "=Topic14". Comparing line by line names the first differing line by its 1-based number.
TEST(HelpContentsFile, HasExactlyTheTwentyTwoLines) {
    const QStringList lines = tools::helpContentsFileLines();
    // ASSERT rather than EXPECT, so the loop never indexes past either list.
    ASSERT_EQ(lines.size(), 22);
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], kContentsFile[i]) << "line " << i + 1;
}

// The 22 lines minus the two ":" directives give 20 entries. The directives fill base and title
// instead, with the extra blank after ":Base" dropped.
TEST(HelpContentsParser, BuildsTheTreeOfTheContentsFile) {
    const tools::HelpContents c = tools::parseHelpContents(tools::helpContentsFileLines());
    EXPECT_EQ(c.base, "Kelvor.HLP");
    EXPECT_EQ(c.title, "Kelvor Help");
    // ASSERT so the cases below can index up to entry 19.
    ASSERT_EQ(c.entries.size(), 20);

    struct Expected {
        int index;
        int level;
        const char* title;
        const char* topic;
        int parent;
    };
    // index counts entries, not file lines, so "Введение" on the third line is entry 0. parent is
    // the index of the nearest earlier entry of lower level, or -1 at the top: Step1 (entry 3)
    // lies under book 2, and appendix 3 (entry 17) under book 14. A line without "=" gets an empty
    // topic and acts as a book.
    const Expected cases[] = {
        {0, 1, "Введение", "Begin", -1},
        {2, 1, "Порядок работы с программой", "", -1},
        {3, 2, "Шаг 1. Запуск программы", "Step1", 2},
        {13, 2, "Шаг 11. Просмотр, редактирование и печать результатов расчета", "Step11", 2},
        {14, 1, "Приложения", "", -1},
        // The trailing blank before "=" is not part of the title.
        {17, 2, "Приложение 3.  Определение коэффициента продольного изгиба", "Topic14", 14},
        {19, 1, "Литература", "Step16", -1},
    };
    for (const Expected& e : cases) {
        const tools::HelpContentsEntry& got = c.entries[e.index];
        EXPECT_EQ(got.level, e.level) << e.title;
        EXPECT_EQ(got.title, QString::fromUtf8(e.title));
        EXPECT_EQ(got.topicId, QString::fromUtf8(e.topic)) << e.title;
        EXPECT_EQ(got.parent, e.parent) << e.title;
    }
}

TEST(HelpContentsParser, ToleratesTheOtherFormsOfTheFormat) {
    const tools::HelpContents c = tools::parseHelpContents({
        ":Index Kelvor Index=Kelvor.hlp", // other directives are skipped
        "",                               // blank line
        "no level here=Nowhere",          // not an entry
        "1 Book",
        "3 Deep=Deep",                   // jumps a level: still under "Book"
        "2 Remote=Other@other.hlp>main", // file and window parts are dropped
        "1 Top=Top",
        "2 Orphan=Orphan", // a topic opens no level: stays at the top
        "   2   Padded  =  Padded  ",
    });
    // Of the nine lines, the directive, the blank line and the line without a level number are
    // skipped, leaving Book, Deep, Remote, Top, Orphan and Padded.
    ASSERT_EQ(c.entries.size(), 6);
    // Only ":Index" appears, so base stays empty; ":Base" alone sets it.
    EXPECT_TRUE(c.base.isEmpty());
    EXPECT_EQ(c.entries[1].topicId, "Deep");
    // Deep is at level 3 right after a level-1 book, yet its parent is still entry 0: the parent
    // is the nearest book of any lower level.
    EXPECT_EQ(c.entries[1].parent, 0);
    EXPECT_EQ(c.entries[2].topicId, "Other");
    EXPECT_EQ(c.entries[2].title, "Remote");
    EXPECT_EQ(c.entries[2].parent, 0);
    // Entry 3 is "Top" at level 1, so it has no parent. Entry 4, "Orphan", follows "Top", which
    // has a topic and so opens no level.
    EXPECT_EQ(c.entries[3].parent, -1);
    EXPECT_EQ(c.entries[4].parent, -1);
    // Blanks around the level, the title and the topic are all trimmed.
    EXPECT_EQ(c.entries[5].title, "Padded");
    EXPECT_EQ(c.entries[5].topicId, "Padded");
}

// Every entry of the contents opens a written topic with the entry's title.
TEST(HelpTopics, EveryContentsEntryHasARealTopic) {
    // Counts only entries with a topic. The two books, "Порядок работы с программой" and
    // "Приложения", are skipped, so 20 entries give 18.
    int topicCount = 0;
    for (const tools::HelpContentsEntry& e :
         tools::parseHelpContents(tools::helpContentsFileLines()).entries) {
        if (e.topicId.isEmpty())
            continue;
        ++topicCount;
        // Tags every failure in this iteration with the topic id.
        SCOPED_TRACE(e.topicId.toStdString());
        ASSERT_TRUE(tools::helpTopicExists(e.topicId));
        // The topic title must equal the entry title after simplified() collapses runs of blanks,
        // ignoring case. So the entry "Приложение 1.  КЛАССЫ ответственности зданий" matches a
        // topic title with one blank after the number, in any case.
        EXPECT_EQ(tools::helpTopicTitle(e.topicId).toLower().toStdString(),
                  e.title.simplified().toLower().toStdString());
        // More than 800 characters of plain text keeps each topic from being a stub.
        EXPECT_GT(tools::helpTopicPlainText(e.topicId).size(), 800);
    }
    // The 18 contents topics plus the four named below give the 22 ids.
    EXPECT_EQ(topicCount, 18);
    // Four topics outside the contents file: the project window's, reached by F1
    // and the index, and those of SP 16.13330.2017, of the local checks and of
    // the truss, in the viewer's contents.
    EXPECT_EQ(tools::helpTopicIds().size(), 22);
    for (const char* id : {"Project", "Sp16", "Local", "Truss"})
        EXPECT_TRUE(tools::helpTopicIds().contains(QString::fromLatin1(id))) << id;
}

// The viewer's contents: the file's entries, in their order, with the topics of
// SP 16.13330.2017, of the local checks and of the truss as appendices 5, 6 and
// 7; every entry opens a written topic with the entry's title.
TEST(HelpTopics, TheViewersContentsAddTheSp16LocalAndTrussTopics) {
    // The file's contents and the viewer's contents go through the same parser, so their entries
    // compare field by field.
    const QList<tools::HelpContentsEntry> file =
        tools::parseHelpContents(tools::helpContentsFileLines()).entries;
    const QList<tools::HelpContentsEntry> viewer =
        tools::parseHelpContents(tools::helpViewerContentsLines()).entries;
    ASSERT_EQ(viewer.size(), file.size() + 3);
    int added = -1;
    // i walks the viewer and j the file. The three added entries advance only i, so every other
    // viewer entry must match the next file entry in order.
    for (int i = 0, j = 0; i < viewer.size(); ++i) {
        if (viewer[i].topicId == QStringLiteral("Sp16")) {
            added = i;
            continue;
        }
        if (viewer[i].topicId == QStringLiteral("Local") ||
            viewer[i].topicId == QStringLiteral("Truss"))
            continue;
        EXPECT_EQ(viewer[i].title, file[j].title) << i;
        EXPECT_EQ(viewer[i].topicId, file[j].topicId) << i;
        ++j;
    }
    // added > 0 also keeps the added - 1 lookup below inside the list.
    ASSERT_GT(added, 0);
    EXPECT_EQ(viewer[added].title, QStringLiteral("Приложение 5.  Расчет по СП 16.13330.2017"));
    // Sp16 directly follows appendix 4, Local and Truss follow it, and "Литература" (Step16) comes
    // next. So the three sit at the end of the appendices book.
    EXPECT_EQ(viewer[added - 1].topicId, QStringLiteral("Topic16"));
    EXPECT_EQ(viewer[added + 1].topicId, QStringLiteral("Local"));
    EXPECT_EQ(viewer[added + 1].title,
              QStringLiteral("Приложение 6.  Местная устойчивость и прокладки"));
    EXPECT_EQ(viewer[added + 2].topicId, QStringLiteral("Truss"));
    EXPECT_EQ(viewer[added + 2].title, QStringLiteral("Приложение 7.  Ферма по очертанию"));
    EXPECT_EQ(viewer[added + 3].topicId, QStringLiteral("Step16"));
    // Each of the three added entries must be a child of the appendices book.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(viewer[viewer[added + k].parent].title, QStringLiteral("Приложения")) << k;
    for (const tools::HelpContentsEntry& e : viewer) {
        if (e.topicId.isEmpty())
            continue;
        SCOPED_TRACE(e.topicId.toStdString());
        ASSERT_TRUE(tools::helpTopicExists(e.topicId));
        EXPECT_EQ(tools::helpTopicTitle(e.topicId).toLower().toStdString(),
                  e.title.simplified().toLower().toStdString());
    }
    // The topics stand in the viewer's contents order.
    EXPECT_EQ(tools::helpTopicIds().indexOf(QStringLiteral("Sp16")),
              tools::helpTopicIds().indexOf(QStringLiteral("Topic16")) + 1);
    EXPECT_EQ(tools::helpTopicIds().indexOf(QStringLiteral("Truss")),
              tools::helpTopicIds().indexOf(QStringLiteral("Local")) + 1);
}

// The topics that discuss the design codes lead to the topic of SP 16.13330.2017.
TEST(HelpTopics, TopicsOnTheCodesLinkTheSp16Topic) {
    // Links between topics take the form "<id>.html", so each listed topic must hold this exact
    // href.
    for (const char* topic : {"Begin", "Step2", "Step4", "Step9", "Topic12", "Topic14", "Step16"})
        EXPECT_TRUE(tools::helpTopicHtml(topic).contains(QStringLiteral("href=\"Sp16.html\"")))
            << topic;
}

TEST(HelpTopics, LinksBetweenTopicsLeadToTopics) {
    // static, so the pattern is compiled once. It captures each href value up to the next double
    // quote.
    static const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
    for (const QString& id : tools::helpTopicIds()) {
        for (auto it = link.globalMatch(tools::helpTopicHtml(id)); it.hasNext();) {
            const QString target = it.next().captured(1);
            // ASSERT first, so chopped(5) removes only ".html": "Step4.html" becomes "Step4". A
            // target carrying an anchor or a path fails here.
            ASSERT_TRUE(target.endsWith(".html"))
                << id.toStdString() << " -> " << target.toStdString();
            EXPECT_TRUE(tools::helpTopicExists(target.chopped(5)))
                << id.toStdString() << " -> " << target.toStdString();
        }
    }
}

// Lookup maps an id in any case to its stored spelling. Step12 is not a topic, because the steps
// end at Step11 and the literature topic is Step16, so it gives an empty id, HTML and title.
TEST(HelpTopics, LookupIgnoresCase) {
    EXPECT_EQ(tools::helpCanonicalTopicId("step3"), "Step3");
    EXPECT_EQ(tools::helpCanonicalTopicId("TOPIC14"), "Topic14");
    EXPECT_TRUE(tools::helpCanonicalTopicId("Step12").isEmpty());
    EXPECT_TRUE(tools::helpTopicHtml("Step12").isEmpty());
    EXPECT_TRUE(tools::helpTopicTitle("").isEmpty());
}

// The reference values a topic must state (taken from the design code tables).
TEST(HelpTopics, StateTheDesignValuesTheyExplain) {
    struct Case {
        const char* topic;
        QStringList phrases;
    };
    // Phrases are matched as substrings of the plain text. The rendered topic must therefore
    // contain exactly these characters, such as "≤", "λ̄", the minus sign "−" and "·", not their
    // ASCII look-alikes.
    const Case cases[] = {
        {"Topic12", {"1.0", "0.95", "0.9", "0.8", "СНиП 2.01.07-85"}},
        {"Topic13",
         {"N ≤ 150", "150 < N ≤ 250", "250 < N ≤ 400", "400 < N ≤ 600", "600 < N ≤ 1000",
          "1000 < N ≤ 1400", "1400 < N ≤ 1800", "N > 1800"}},
        {"Topic14",
         {"206000", "0.073 − 5.53", "332 / (λ̄² · (51 − λ̄))", "7.6 / λ̄²", "39.48", "0.03", "0.06",
          "0.09", "0.14", "таблица 74", "таблица 75", "546", "1.0"}},
        {"Topic16", {"Ry·γc", "N·γn / (φ·A)", "λmax ≤ λu", "0.5 ≤ α ≤ 1.0"}},
        {"Step16",
         {"СНиП II-23-81*", "СП 53-102-2004", "ГОСТ 8509-93", "ГОСТ 8510-86", "ГОСТ 26020-83",
          "ГОСТ 10704-91", "ГОСТ 8732-78", "ГОСТ 30245-2003"}},
        {"Step9", {"C345K", "16Г2АФ", "Ry выбрано неверно!"}},
        {"Topic19", {"команд", "как есть"}},
        {"Sp16",
         {"φ = 1 при λ̄ < 0.6",
          "0.984",
          "КС-3 (повышенный)",
          "1.1",
          "КС-2 (нормальный)",
          "КС-1 (пониженный)",
          "0.8",
          "ГОСТ 27751-2014",
          "ГОСТ 27772-2015",
          "таблица В.5",
          "таблица В.3",
          "C550, C590 и C690 не предлагаются",
          "Ru/γu",
          "до C390 включительно",
          "C355П",
          "C390П",
          "C440",
          "Ry = 350",
          "345, 480, 340, 470",
          "392",
          "393",
          "Ryn ≤ 440"}},
        // The effective lengths, limit slenderness and γc of truss members.
        {"Truss",
         {"СНиП II-23-81* п. 6.1, табл. 11", "СП 16.13330.2017 п. 10.1.1, табл. 24", "0.8 l",
          "180 − 60α", "210 − 60α", "400 (статическая нагрузка)", "табл. 19* и 20*",
          "табл. 32 и 33", "табл. 6*, п. 3", "табл. 1, п. 4", "при гибкости 60"}},
    };
    for (const Case& c : cases) {
        const QString text = tools::helpTopicPlainText(c.topic);
        for (const QString& phrase : c.phrases)
            EXPECT_TRUE(text.contains(phrase)) << c.topic << ": " << phrase.toStdString();
    }
}

TEST(HelpContexts, EveryWindowNumberOpensItsTopic) {
    // Two numbers may open one topic, as 1 and 4 both open Step4. Numbers missing here, such as
    // 15, 17, 18 and 20, are checked as unknown in the next test.
    const QList<QPair<int, QString>> cases = {
        {1, "Step4"},    {2, "Step1"},    {3, "Step3"},    {4, "Step4"},  {5, "Step5"},
        {6, "Step6"},    {7, "Step7"},    {8, "Step8"},    {9, "Step9"},  {10, "Step10"},
        {14, "Topic14"}, {19, "Topic19"}, {30, "Project"}, {31, "Truss"},
    };
    for (const auto& [number, topic] : cases) {
        EXPECT_EQ(tools::helpTopicForContext(number), topic) << number;
        // Every number with a topic must also be listed in helpContextNumbers.
        EXPECT_TRUE(tools::helpContextNumbers().contains(number)) << number;
    }
    // The reverse check: a number added to the list without an existing topic fails here.
    for (int number : tools::helpContextNumbers())
        EXPECT_TRUE(tools::helpTopicExists(tools::helpTopicForContext(number))) << number;
}

TEST(HelpContexts, UnknownNumbersHaveNoTopicAndANotFoundText) {
    // Zero, negative numbers, gaps between 14 and 19, and large numbers all map to no topic.
    for (int number : {0, -1, 15, 17, 18, 20, 999}) {
        EXPECT_TRUE(tools::helpTopicForContext(number).isEmpty()) << number;
        // The number is put into the message with arg. The topic form below quotes the id in «».
        EXPECT_EQ(tools::helpContextNotFoundText(number),
                  QStringLiteral("Раздел справки № %1 не найден.").arg(number));
    }
    EXPECT_EQ(tools::helpTopicNotFoundText("Nope"),
              QStringLiteral("Раздел справки «Nope» не найден."));
}

TEST(HelpIndex, IsSortedAndEveryKeywordLeadsToTopics) {
    const QList<tools::HelpIndexEntry> index = tools::helpIndex();
    ASSERT_GT(index.size(), 100);
    // Folds case and turns "ё" (U+0451) into "е" (U+0435), so keywords must sort
    // case-insensitively with ё in the place of е.
    auto order = [](QString k) { return k.toLower().replace(QChar(0x0451), QChar(0x0435)); };
    for (int i = 0; i < index.size(); ++i) {
        EXPECT_FALSE(index[i].topicIds.isEmpty()) << index[i].keyword.toStdString();
        for (const QString& id : index[i].topicIds)
            EXPECT_TRUE(tools::helpTopicExists(id));
        if (i > 0) {
            // A strict comparison also rules out two keywords that become equal after folding.
            EXPECT_LT(order(index[i - 1].keyword), order(index[i].keyword));
        }
    }
}

TEST(HelpIndex, SearchFindsTopicsByKeyword) {
    struct Case {
        const char* query;
        const char* keyword; // expected among the results
        const char* topic;   // opened by that keyword
    };
    // Matching ignores case ("ФАСОНОК") and finds a query inside a keyword ("финка" in "решетка
    // Финка"). Greek letters such as "γn" are kept as typed.
    const Case cases[] = {
        {"фасонк", "толщина фасонки", "Step7"},
        {"ФАСОНОК", "рекомендуемые толщины фасонок", "Topic13"},
        {"класс ответственности", "класс ответственности", "Topic12"},
        {"γn", "γn", "Topic12"},
        {"таблица 75", "таблица 75", "Topic14"},
        {"паспорт", "паспорт", "Step2"},
        {"уточнение", "уточнение Ry", "Step9"},
        {"лицензия", "лицензия", "Topic19"},
        {"финка", "решетка Финка", "Truss"},
        {"ферма по", "ферма по очертанию", "Truss"},
    };
    for (const Case& c : cases) {
        const QList<tools::HelpIndexEntry> found = tools::searchHelpIndex(c.query);
        const auto hit =
            std::find_if(found.begin(), found.end(), [&c](const tools::HelpIndexEntry& e) {
                return e.keyword == QString::fromUtf8(c.keyword);
            });
        // ASSERT, so hit is dereferenced below only when the keyword was found.
        ASSERT_NE(hit, found.end()) << c.query;
        EXPECT_TRUE(hit->topicIds.contains(c.topic)) << c.query;
    }
}

// The first result begins with the query and the last does not. So both kinds of match exist, and
// prefix matches come first.
TEST(HelpIndex, SearchPutsKeywordsThatBeginWithTheQueryFirst) {
    const QList<tools::HelpIndexEntry> found = tools::searchHelpIndex("толщина");
    ASSERT_GE(found.size(), 2);
    EXPECT_TRUE(found.first().keyword.startsWith("толщина"));
    EXPECT_FALSE(found.last().keyword.startsWith("толщина"));
}

TEST(HelpIndex, EmptyQueryGivesEverythingAndNonsenseNothing) {
    // A query of blanks counts as empty, so the query is trimmed before matching.
    EXPECT_EQ(tools::searchHelpIndex("").size(), tools::helpIndex().size());
    EXPECT_EQ(tools::searchHelpIndex("   ").size(), tools::helpIndex().size());
    EXPECT_TRUE(tools::searchHelpIndex("зюзюкалка").isEmpty());
}

TEST(HelpFullText, FindsWordsInTopicText) {
    // Full-text search returns topic ids, and a query of several words can match.
    EXPECT_TRUE(tools::searchHelpTopics("206000").contains("Topic14"));
    EXPECT_TRUE(tools::searchHelpTopics("Недонапряжение составляет").contains("Step10"));
    // "ё" and "е" are the same letter for the search.
    EXPECT_EQ(tools::searchHelpTopics("расчёт отчёт"), tools::searchHelpTopics("расчет отчет"));
    // Unlike the index search, an empty query finds no topics.
    EXPECT_TRUE(tools::searchHelpTopics("").isEmpty());
    EXPECT_TRUE(tools::searchHelpTopics("зюзюкалка").isEmpty());
}

} // namespace
