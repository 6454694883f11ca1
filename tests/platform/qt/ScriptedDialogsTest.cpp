/*
 * Checks ScriptedDialogs, which answers prompts from a queue of announced ones. Each Expect call
 * adds one entry, each prompt takes the next entry in order, and Messages() records what was
 * shown. A prompt with nothing announced, or with another text or icon than announced, records a
 * non-fatal gtest failure, and VerifyAllShown reports entries left over.
 */
#include "support/ScriptedDialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace paylode {
namespace {

TEST(ScriptedDialogsTest, AnnouncedPromptsGetTheirAnswersInOrder) {
    ScriptedDialogs dialogs;
    dialogs.ExpectMessage("Delete?", MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes);
    dialogs.ExpectSaveFileName(QStringLiteral("/tmp/a.pyl"));
    // Accepts whatever message comes next; an Information message with no buttons given is
    // answered Ok.
    dialogs.ExpectAnyMessage();
    EXPECT_EQ(dialogs.Message(nullptr, "Delete?", MessageIcon::Question, MessageButtons::YesNo),
              MessageAnswer::Yes);
    EXPECT_EQ(dialogs.SaveFileName(nullptr, {}), std::optional<QString>(QStringLiteral("/tmp/a.pyl")));
    EXPECT_EQ(dialogs.Message(nullptr, "Done", MessageIcon::Information), MessageAnswer::Ok);
    // Both messages are recorded, the announced one and the one taken by ExpectAnyMessage.
    ASSERT_EQ(dialogs.Messages().size(), 2u);
    EXPECT_EQ(dialogs.Messages()[1].text, QStringLiteral("Done"));
    EXPECT_EQ(dialogs.PendingCount(), 0);
}

TEST(ScriptedDialogsTest, AnUnannouncedPromptFailsAndGetsAHarmlessAnswer) {
    ScriptedDialogs dialogs;
    // The answer starts as Yes, so the check below shows that Message itself returned No.
    MessageAnswer answer = MessageAnswer::Yes;
    EXPECT_NONFATAL_FAILURE(
        answer = dialogs.Message(nullptr, "Sure?", MessageIcon::Question, MessageButtons::YesNo),
        "Unexpected prompt");
    EXPECT_EQ(answer, MessageAnswer::No);
    // file starts with a value, so nullopt can only have come from OpenFileName.
    std::optional<QString> file = QStringLiteral("x");
    EXPECT_NONFATAL_FAILURE(file = dialogs.OpenFileName(nullptr, {}), "Unexpected prompt");
    EXPECT_EQ(file, std::nullopt);
}

TEST(ScriptedDialogsTest, AnotherTextOrIconThanAnnouncedFails) {
    ScriptedDialogs dialogs;
    dialogs.ExpectMessage("Select a row first by clicking on it", MessageIcon::Information,
                          MessageButtons::Ok);
    // The failure message includes the text that was actually shown.
    EXPECT_NONFATAL_FAILURE(dialogs.Message(nullptr, "Select a row", MessageIcon::Information),
                            "Select a row");
}

TEST(ScriptedDialogsTest, APromptThatNeverCameFails) {
    ScriptedDialogs dialogs;
    dialogs.ExpectPrinterDialog(true);
    // Besides failing, VerifyAllShown clears the announced printer dialog, leaving nothing
    // pending.
    EXPECT_NONFATAL_FAILURE(dialogs.VerifyAllShown(), "never shown");
    EXPECT_EQ(dialogs.PendingCount(), 0);
}

}  // namespace
}  // namespace paylode
