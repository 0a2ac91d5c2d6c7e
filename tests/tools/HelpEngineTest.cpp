/*
 * Drives the help viewer through the static HelpEngine entry points and checks what a user would
 * see in one window: the topic in its text browser, the contents tree and the index tab. The
 * helpers find the window among top-level widgets, and its controls by the object names in
 * HelpWindowNames, so the tests depend on those names rather than on the layout. The window is
 * shared between tests: each one first shows a topic or the contents and expects the engine to
 * reuse the existing window or create a new one.
 */
#include "tools/HelpEngine.h"
#include "Child.h"
#include "tools/HelpContents.h"
#include "tools/HelpWindowNames.h"
#include "TopLevelWindow.h"

#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace {

// The help viewer, once a topic has been shown.
tools::HelpWindow* helpWindow() {
    // Gives null when no help window exists, as the dialog test expects once the window's owner is
    // deleted.
    return topLevelWindow<tools::HelpWindow>(HelpWindowNames::kWindow);
}

// A control of the help window by its object name.
template <class W> W& part(tools::HelpWindow* w, const char* name) {
    return child<W>(*w, name);
}

tools::HelpWindow* shownTopic(int contextNumber) {
    // With a null parent the engine opens the window without an owner.
    tools::HelpEngine::showTopic(nullptr, contextNumber);
    return helpWindow();
}

QString shownText(tools::HelpWindow* w) {
    return part<QTextBrowser>(w, HelpWindowNames::kBrowser).toPlainText();
}

TEST(HelpWindowTest, ShowsTheTopicOfAContextNumberInOneReusedWindow) {
    tools::HelpWindow* w = shownTopic(3);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Справка — Kelvor"));
    EXPECT_EQ(w->currentTopicId(), "Step3");
    EXPECT_TRUE(shownText(w).contains(QStringLiteral("Шаг 3. Ввод исходных данных")));

    // A second request returns the same window with its page replaced, not a new window.
    EXPECT_EQ(shownTopic(19), w);
    EXPECT_EQ(w->currentTopicId(), "Topic19");
    EXPECT_TRUE(shownText(w).contains(QStringLiteral("Лицензионное соглашение")));
}

TEST(HelpWindowTest, ReportsAnUnknownNumberInTheWindow) {
    // An unknown number still shows the window, with the not-found text and no current topic.
    tools::HelpWindow* w = shownTopic(999);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->currentTopicId().isEmpty());
    EXPECT_TRUE(shownText(w).contains(QStringLiteral("Раздел справки № 999 не найден.")));
    // The window still works afterwards.
    w = shownTopic(8);
    EXPECT_EQ(w->currentTopicId(), "Step8");
}

TEST(HelpWindowTest, FollowsLinksAndGoesBackAndForward) {
    tools::HelpWindow* w = shownTopic(3);
    QTextBrowser* b = &part<QTextBrowser>(w, HelpWindowNames::kBrowser);
    // setSource with a relative "<id>.html" is what a click on a link does. The window maps the
    // URL back to a topic id, and the browser's own history serves back and forward.
    b->setSource(QUrl("Step4.html")); // as a click on a link in the topic
    EXPECT_EQ(w->currentTopicId(), "Step4");
    ASSERT_TRUE(b->isBackwardAvailable());
    b->backward();
    EXPECT_EQ(w->currentTopicId(), "Step3");
    b->forward();
    EXPECT_EQ(w->currentTopicId(), "Step4");

    // An unknown link target clears the current topic and shows the not-found text quoting the id.
    b->setSource(QUrl("Nope.html"));
    EXPECT_TRUE(w->currentTopicId().isEmpty());
    EXPECT_TRUE(shownText(w).contains(QStringLiteral("Раздел справки «Nope» не найден.")));
}

TEST(HelpWindowTest, ContentsTreeMirrorsTheContentsFileAndFollowsThePage) {
    tools::HelpEngine::showContents(nullptr);
    tools::HelpWindow* w = helpWindow();
    ASSERT_NE(w, nullptr);
    // showContents opens on the contents tab.
    EXPECT_EQ(part<QTabWidget>(w, HelpWindowNames::kTabs).currentWidget(),
              &part<QTreeWidget>(w, HelpWindowNames::kContentsTree));
    QTreeWidget* tree = &part<QTreeWidget>(w, HelpWindowNames::kContentsTree);
    // The five top-level items are the level-1 entries. The iterator counts every item at any
    // depth: 20 from the file plus 3.
    EXPECT_EQ(tree->topLevelItemCount(), 5);
    int items = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        ++items;
    // The file's 20 entries, the topics of SP 16.13330.2017, the local checks and the truss.
    EXPECT_EQ(items, 23);

    // The tree selection follows the shown topic: context 13 opens Topic13, whose entry is
    // appendix 2.
    w->openContext(13);
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->text(0).toStdString(),
              "Приложение 2.  Рекомендуемые толщины фасонок");

    // Top-level item 2 is the "Порядок работы с программой" book, and its sixth child is step 6.
    QTreeWidgetItem* step6 = tree->topLevelItem(2)->child(5);
    // Emitting itemActivated has the effect of a double click or Enter on the item.
    emit tree->itemActivated(step6, 0);
    EXPECT_EQ(w->currentTopicId(), "Step6");

    // Appendix 5, SP 16.13330.2017: after appendix 4 among the appendices.
    QTreeWidgetItem* appendices = tree->topLevelItem(3);
    // Four appendices from the file plus the three added ones.
    ASSERT_EQ(appendices->childCount(), 7);
    QTreeWidgetItem* sp16 = appendices->child(4);
    EXPECT_EQ(sp16->text(0).toStdString(), "Приложение 5.  Расчет по СП 16.13330.2017");
    emit tree->itemActivated(sp16, 0);
    EXPECT_EQ(w->currentTopicId(), "Sp16");

    // The truss panel's context opens appendix 7 and selects it in the tree.
    w->openContext(31);
    EXPECT_EQ(w->currentTopicId(), "Truss");
    EXPECT_EQ(tree->currentItem(), appendices->child(6));
    EXPECT_EQ(appendices->child(6)->text(0).toStdString(), "Приложение 7.  Ферма по очертанию");
}

TEST(HelpWindowTest, IndexSearchOpensTheFoundTopic) {
    tools::HelpEngine::showContents(nullptr);
    tools::HelpWindow* w = helpWindow();
    // Setting the text alone fills the index list; Return then opens the topic of the first match.
    part<QLineEdit>(w, HelpWindowNames::kIndexSearch)
        .setText(QStringLiteral("классы ответственности"));
    ASSERT_GE(part<QTreeWidget>(w, HelpWindowNames::kIndexList).topLevelItemCount(), 1);
    emit part<QLineEdit>(w, HelpWindowNames::kIndexSearch).returnPressed();
    EXPECT_EQ(w->currentTopicId(), "Topic12");

    // A keyword of several topics lists them under it.
    part<QLineEdit>(w, HelpWindowNames::kIndexSearch)
        .setText(QStringLiteral("рекомендуемые толщины фасонок"));
    ASSERT_GE(part<QTreeWidget>(w, HelpWindowNames::kIndexList).topLevelItemCount(), 1);
    QTreeWidgetItem* keyword =
        part<QTreeWidget>(w, HelpWindowNames::kIndexList).topLevelItem(0); // begins with the query
    EXPECT_EQ(keyword->text(0).toStdString(), "рекомендуемые толщины фасонок");
    // A keyword with two topics lists them as children, and activating the second opens Topic13.
    ASSERT_EQ(keyword->childCount(), 2);
    emit part<QTreeWidget>(w, HelpWindowNames::kIndexList).itemActivated(keyword->child(1), 0);
    EXPECT_EQ(w->currentTopicId(), "Topic13");

    // No keyword fits: the topics whose text has the word are offered instead.
    part<QLineEdit>(w, HelpWindowNames::kIndexSearch).setText(QStringLiteral("206000"));
    // "206000" matches no keyword, so the list holds one header item whose children are the
    // full-text hits.
    ASSERT_EQ(part<QTreeWidget>(w, HelpWindowNames::kIndexList).topLevelItemCount(), 1);
    QTreeWidgetItem* header = part<QTreeWidget>(w, HelpWindowNames::kIndexList).topLevelItem(0);
    ASSERT_GE(header->childCount(), 1);
    emit part<QTreeWidget>(w, HelpWindowNames::kIndexList).itemActivated(header->child(0), 0);
    EXPECT_FALSE(w->currentTopicId().isEmpty());
    EXPECT_TRUE(shownText(w).contains("206000"));
}

TEST(HelpWindowTest, StaysUsableFromAModalDialogAndSurvivesItsOwner) {
    auto* dialog = new QDialog;
    tools::HelpEngine::showTopic(dialog, 7);
    tools::HelpWindow* w = helpWindow();
    ASSERT_NE(w, nullptr);
    // Owned by the dialog's window, so the dialog's modality does not block it.
    EXPECT_EQ(w->parentWidget(), dialog);
    EXPECT_TRUE(w->isWindow());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->currentTopicId(), "Step7");

    delete dialog;
    EXPECT_EQ(helpWindow(), nullptr);
    tools::HelpEngine::showTopic(nullptr, 10);
    ASSERT_NE(helpWindow(), nullptr);
    EXPECT_EQ(helpWindow()->currentTopicId(), "Step10");
}

} // namespace
