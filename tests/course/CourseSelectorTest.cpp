/*
 * Checks the course list screen from the wait for its document to picking and deleting a course.
 * The fixture shows the view without a document, so a test begins in the loading state until
 * deliver sets one or listLoadFailed reports that none will come. Picked courses are collected by
 * id in picked. Texts are expected to come out as their own keys, which is why labels are compared
 * with key names.
 */
#include "app/Skins.h"
#include "course/CourseSelectorView.h"
#include "platform/xml/Parser.h"
#include "services/documents/XHTML.h"
#include "tests/support/KeyCopy.h"
#include "tests/support/Screen.h"

namespace vindemar::test {

class CourseSelector : public Screen {
protected:
    CourseSelector()
    {
        registerSkins(engine);
        view.setCopyProvider(&texts);
        // Connected before the view is shown, so that no pick can be missed.
        QObject::connect(&view, &CourseSelectorView::selectCourse, &view,
                         [this](const xml::Node& course) { picked << course.attribute("id"); });
        show(view);
    }

    // Stands for the arrival of the list: sets the parsed document and lets the screen settle, so
    // the rows can be read right after.
    void deliver(const QString& markup)
    {
        view.setXhtml(std::make_shared<XHTML>(xml::parse(markup)));
        settle();
    }

    // Stays null if the list has made no item for the index, which textIn accepts but tap is not
    // known to.
    QQuickItem* row(int index)
    {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(find("courseList"), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item),
                                  Q_ARG(int, index));
        return item;
    }

    // Three things must hold: the indicator exists, its item is visible and it is running. A
    // hidden indicator that still runs does not count.
    bool isSpinning() const
    {
        return view.busyIndicator && view.busyIndicator->item()->isVisible()
               && view.busyIndicator->item()->property("running").toBool();
    }

    // An empty result covers a null row, a missing label, a hidden label and a label without text
    // alike. That lets a test state that a row shows no such line, whichever way the skin leaves
    // it out.
    QString textIn(QQuickItem* item, const QString& name)
    {
        auto* found = item ? item->findChild<QQuickItem*>(name) : nullptr;
        return found && found->isVisible() ? found->property("text").toString() : QString();
    }

    KeyCopy texts;
    CourseSelectorView view;
    QStringList picked;
};

TEST_F(CourseSelector, RowsAreTheCoursesOfEveryCoursesGroupInOrder)
{
    EXPECT_TRUE(isSpinning()) << "until the list has come";
    EXPECT_EQ(find("courseListTitleLabel")->property("text").toString(), "courseListTitleLabel");
    // Course x stands in an element that is not a courses group and must be left out, so the two
    // groups around it give a count of 2 with Tides before Knots.
    deliver("<orvel><courses><course id='1' caption='Tides' description='Read the sea.'/></courses>"
            "<other><course id='x'/></other><courses><course id='2' caption='Knots'/></courses></orvel>");
    EXPECT_FALSE(isSpinning());
    ASSERT_EQ(view.courses()->count(), 2);
    EXPECT_EQ(textIn(row(0), "courseCaption"), "Tides");
    EXPECT_EQ(textIn(row(0), "courseDescription"), "Read the sea.");
    EXPECT_EQ(textIn(row(1), "courseCaption"), "Knots");
    EXPECT_EQ(textIn(row(1), "courseDescription"), "") << "no description, no line for it";
    EXPECT_FALSE(view.isEmpty());
    EXPECT_EQ(find("courseList")->property("currentIndex").toInt(), -1) << "nothing is chosen at first";
}

TEST_F(CourseSelector, ALaterVisitShowsNoneOfTheLastListUntilItsOwnHasCome)
{
    deliver("<orvel><courses><course id='1' caption='Tides'/></courses></orvel>");
    ASSERT_EQ(view.courses()->count(), 1);

    // Taking the view out of the window and putting it back plays a second visit with the same
    // view object, which still had a document from the first.
    view.setParentItem(nullptr);
    settle();
    view.setParentItem(window.contentItem());
    settle();
    EXPECT_TRUE(isSpinning());
    EXPECT_EQ(find("courseList")->property("count").toInt(), 0) << "nothing of the last list";
    view.listLoadFailed();
    EXPECT_TRUE(view.isEmpty()) << "a failed load says there are none";
    deliver("<orvel><courses><course id='2' caption='Knots'/></courses></orvel>");
    EXPECT_EQ(textIn(row(0), "courseCaption"), "Knots");
}

TEST_F(CourseSelector, AListWithoutCoursesOrAFailedOneSaysThereAreNone)
{
    for (const char* markup : {"<orvel/>", "<orvel><courses/></orvel>"}) {
        // Here the document is set before the view enters the window, the reverse of the fixture's
        // order, so the empty state must survive being shown later. The view ends with each turn
        // of the loop.
        CourseSelectorView fresh;
        fresh.setCopyProvider(&texts);
        fresh.setXhtml(std::make_shared<XHTML>(xml::parse(markup)));
        fresh.setParentItem(window.contentItem());
        settle();
        EXPECT_TRUE(fresh.isEmpty()) << markup;
        EXPECT_EQ(fresh.emptyListText(), "noCoursesLabel");
    }
    // This is the fixture's own view, which has received no document in this test; waiting must
    // not be taken for an empty list.
    EXPECT_FALSE(view.isEmpty()) << "while the list is on its way";
    view.listLoadFailed();
    EXPECT_TRUE(view.isEmpty());
    EXPECT_FALSE(isSpinning());
}

TEST_F(CourseSelector, ATapPicksThatCourseAndADisabledListTakesNone)
{
    deliver("<orvel><courses><course id='1'/><course id='2'/></courses></orvel>");
    tap(row(1));
    EXPECT_EQ(picked, QStringList{"2"});
    // Tapping the current row leaves the selection as it was, yet the signal has to come again.
    tap(row(1));
    EXPECT_EQ(picked, (QStringList{"2", "2"})) << "the chosen course can be tapped again";
    // Below the last row, the chosen course is sent again, as after a menu that failed to load.
    QQuickItem* list = find("courseList");
    // The point lies 20 pixels above the bottom edge of the list, below its two short rows, so it
    // hits no row.
    QTest::mouseClick(&window, Qt::LeftButton, {},
                      list->mapToScene(QPointF(list->width() / 2, list->height() - 20)).toPoint());
    settle();
    EXPECT_EQ(picked, (QStringList{"2", "2", "2"}));

    view.setEnabled(false);
    settle();
    // Row 0 was not the chosen one, so a pick that got through would add a 1 to the list.
    tap(row(0));
    EXPECT_EQ(picked, (QStringList{"2", "2", "2"}));
    EXPECT_EQ(view.skinState(), "disabled");
}

TEST_F(CourseSelector, ADeletionIsConfirmedFirst)
{
    deliver("<orvel><courses><course id='1'/><course id='2'/></courses></orvel>");
    QStringList deleted;
    QObject::connect(&view, &CourseSelectorView::deleteCourse, &view,
                     [&](const xml::Node& course) { deleted << course.attribute("id"); });
    // Calls the list's rowRequest by name with the action and the row, so the test does not depend
    // on how a row offers its delete control.
    const auto ask = [this](int row) {
        QMetaObject::invokeMethod(find("courseList"), "rowRequest", Q_ARG(QString, "courseDelete"),
                                  Q_ARG(int, row));
        settle();
    };
    // Refused first and then repeated for the same row, which shows that a refusal neither deletes
    // nor blocks a later request. Row 1 is the course with id 2.
    ask(1);
    tap(find("noButton"));
    EXPECT_TRUE(deleted.isEmpty());
    ask(1);
    tap(find("yesButton"));
    EXPECT_EQ(deleted, QStringList{"2"});
}

} // namespace vindemar::test
