// The document session as any host holds it: a file or a read of another model type brings that
// model's defaults into the session's document without the host doing anything.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/DocumentSession.h"
#include "core/InitialFile.h"
#include "model/InitialImage.h"
#include "support/FlowResultPrint.h"
#include "support/CloneRig.h"
#include "support/DocumentHosts.h"
#include "support/FakeClonePort.h"
#include "support/MessageCapture.h"
#include "support/TempFolder.h"
#include "support/TestOverlay.h"

namespace {

// The model type the session switches to; the session itself starts on model 0.
constexpr int RIva446 = 3;

// Says OK and has no password: a host that knows nothing of models or defaults.
class Questions final : public CloneQuestions {
public:
    // Confirms everything, enters no clone password and answers no error check, so any switch of
    // model must happen without the host.
    bool Confirm(const std::string&) override { return true; }
    bool EnterClonePassword() override { return false; }
    std::optional<int> CheckErrors() override { return std::nullopt; }
};

class DocumentSessionTest : public ::testing::Test {
protected:
    // The test radio's memory holds the initial image of RIva446, while the session loads model 0.
    // Reading from that radio therefore changes the model type.
    DocumentSessionTest()
    {
        cmcEeprom image;
        image.Resize(cmcEeprom::ImageSize);
        BuildInitialImage(image, RIva446);
        std::memcpy(radio.Memory().data(), image.Data(), TestRadio::MemorySize);
        session.LoadModel(0);
    }

    // The document holds the RIva446 radio region, with that model's defaults and type.
    void ExpectRadioDocument()
    {
        DocumentImages expected;
        LoadTestDefaults(expected, RIva446);
        const DocumentImages& document = session.Document();
        EXPECT_EQ(document.modelType, RIva446);
        EXPECT_TRUE(document.defaults.Equals(expected.defaults)) << "the defaults follow the model";
        // Only the radio's MemorySize bytes of the current image are compared with what the radio
        // holds.
        EXPECT_EQ(std::memcmp(document.current.Data(), radio.Memory().data(), TestRadio::MemorySize), 0);
    }

    ManualTime time;
    ScopedLanguage language;
    MessageCapture messages;
    TempFolder folder;
    TestRadio radio;
    Questions questions;
    // Each link the session opens is a fake clone port on the test radio, with fixed link
    // settings.
    DocumentSession session{[this] { return std::make_unique<FakeClonePort>(radio); },
                            [] { return CloneLinkSettings{1, false, ""}; }, questions, BuiltDataPath("")};
};

TEST_F(DocumentSessionTest, StartsFromTheDefaultsOfTheModelItLoads)
{
    DocumentImages expected;
    LoadTestDefaults(expected, 0);
    DocumentImages other;
    LoadTestDefaults(other, RIva446);
    EXPECT_EQ(session.Document().modelType, 0);
    EXPECT_TRUE(session.Document().defaults.Equals(expected.defaults));
    // If both models had equal defaults, the tests below could not tell whether the defaults
    // followed the model.
    EXPECT_FALSE(session.Document().defaults.Equals(other.defaults))
        << "the models' defaults differ, or the tests below show nothing";
}

TEST_F(DocumentSessionTest, OpenOfAnotherModelLoadsItsDefaults)
{
    const std::string path = folder / "radio.icf";
    // The file holds the initial file text of RIva446, a model other than the one loaded.
    std::ofstream(path, std::ios::binary) << InitialFileText(RIva446);
    ASSERT_EQ(session.Open(path), FlowResult::Done());
    EXPECT_TRUE(messages.shown.empty());
    ExpectRadioDocument();
}

TEST_F(DocumentSessionTest, ReadOfAnotherModelGoesIntoTheDocumentWithItsDefaults)
{
    // result starts at a value other than Done, so a read that never finishes cannot pass.
    FlowResult result = FlowResult::FromLink(99);
    bool finished = false;
    ASSERT_TRUE(session.Commands().Read([&](FlowResult ended) {
        result = ended;
        finished = true;
    }));
    // Manual time advances until the read's callback has run.
    RunWhile(time, [&] { return !finished; });
    ASSERT_EQ(result, FlowResult::Done());
    EXPECT_TRUE(messages.shown.empty());
    ExpectRadioDocument();
}

} // namespace
