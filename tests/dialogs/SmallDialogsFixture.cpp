/*
 * Builds each test's program folder and creates the windows. The helpers open a tool window and
 * let its events run, and they set fields or choose list entries so their handlers run. They also
 * sort the recorded messages into plain texts and a count of error boxes.
 */
#include "SmallDialogsFixture.h"

#include "app/ToolWindows.h"

#include <QApplication>

namespace dialogsc {

void DialogsTest::SetUp()
{
    folder.Write("config.ini", testsupport::StandardConfig(QStringLiteral("2")));
    folder.Write("data/Rozmery.dat", kSizes);
    folder.Write("data/Dalekohledy.dat", kTelescopes);
    folder.Write("data/pics.dat", QStringLiteral(";"));
    morvane::CreateWindows();
    // What other windows report while they are created is not these windows' business.
    messages.Clear();
}

void DialogsTest::TearDown()
{
    morvane::DestroyWindows();
    QApplication::processEvents();
}

void DialogsTest::Open(platform::Form* window)
{
    morvane::OpenToolWindow(window);
    QApplication::processEvents();
}

void DialogsTest::Set(std::initializer_list<std::pair<QLineEdit*, const char*>> fields)
{
    for (const auto& [field, text] : fields)
        field->setText(QString::fromUtf8(text));
}

void DialogsTest::Choose(QComboBox* list, const QString& entry)
{
    const int index = list->findText(entry);
    // An entry not in the list fails here; ASSERT returns from this helper only, so the test goes
    // on.
    ASSERT_GE(index, 0) << entry.toStdString();
    list->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so it
    // is emitted by hand to run the handler.
    emit list->activated(index);
}

QStringList DialogsTest::Entries(const QComboBox* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    return entries;
}

std::vector<QString> DialogsTest::PlainMessages() const
{
    std::vector<QString> texts;
    for (const auto& request : messages.shown)
        if (request.form == platform::MessageRequest::Form::Plain)
            texts.push_back(request.text);
    return texts;
}

int DialogsTest::ErrorBoxes() const
{
    int n = 0;
    for (const auto& request : messages.shown)
        n += request.form == platform::MessageRequest::Form::Error;
    return n;
}

} // namespace dialogsc
