// The printer list of the forms that print: filled from the print server's
// last read without waiting when the printer in use is known, completed
// when the list is opened, and asked of the server once in its age however
// often the forms fill it.
#include "suite/printer_choice.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/testing/test_host.h"
#include "platform/print/printer.h"
#include "platform/sys/testing/temp_folder.h"

namespace suite {
namespace {

class ListForm : public forms::Form {
  public:
    ListForm() : Form("ListForm", "Print") {}
    forms::ComboBox& cmbMyPrinters = Add<forms::ComboBox>("cmbMyPrinters", {});
};

std::vector<std::string> Items(const forms::ComboBox& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
    return items;
}

class PrinterChoiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        print::PrintConfig config;
        config.fileFolder = folder_.path() + "Printed";
        print::CurrentPrinter().Configure(config);
    }
    sys::testing::TempFolder folder_;
    int reads_ = 0;
    // A read runs only when it is waited for, so what a fill shows before
    // that is certain.
    print::PrinterList server_{
        [this] {
            return print::CupsPrinters{{"Desk " + std::to_string(++reads_)}, "Desk 1"};
        },
        [](const print::PrinterList::Reader& read) {
            return std::async(std::launch::deferred, read);
        }};
};

TEST_F(PrinterChoiceTest, FillsWithoutWaitingAndAsksTheServerOnceInItsAge) {
    ListForm preview, viewer;
    PrinterChoice first(preview.cmbMyPrinters, server_), second(viewer.cmbMyPrinters, server_);

    // The file printer is known without the server: shown at once.
    first.Fill();
    EXPECT_EQ(Items(preview.cmbMyPrinters), std::vector<std::string>{print::kFilePrinterName});
    EXPECT_EQ(preview.cmbMyPrinters.Text(), print::kFilePrinterName);
    EXPECT_EQ(reads_, 0);

    // Opening the list waits for the read.
    preview.cmbMyPrinters.GotFocus();
    const std::vector<std::string> all{"Desk 1", print::kFilePrinterName};
    EXPECT_EQ(Items(preview.cmbMyPrinters), all);
    EXPECT_EQ(preview.cmbMyPrinters.Text(), print::kFilePrinterName);
    EXPECT_EQ(reads_, 1);

    // Filled again, on this form and another, within the age: the last read.
    first.Fill();
    second.Fill();
    viewer.cmbMyPrinters.MouseDown(forms::vbLeftButton, 0, 0, 0);
    EXPECT_EQ(Items(preview.cmbMyPrinters), all);
    EXPECT_EQ(Items(viewer.cmbMyPrinters), all);
    EXPECT_EQ(reads_, 1);
}

// A host whose event loop the test turns: a watched descriptor's handler
// runs when it is readable.
class LoopHost : public forms::testing::TestHost {
  public:
    bool HasEventLoop() const override { return true; }
    void WatchDescriptor(int fd, std::function<void()> ready) override {
        if (ready) {
            watched_[fd] = std::move(ready);
        } else {
            watched_.erase(fd);
        }
    }
    // Turns the loop until `done`, for at most five seconds.
    bool TurnUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::vector<pollfd> fds;
            for (const auto& [fd, ready] : watched_) fds.push_back({fd, POLLIN, 0});
            ::poll(fds.data(), fds.size(), 10);
            for (const pollfd& p : fds) {
                auto it = watched_.find(p.fd);
                if (!(p.revents & POLLIN) || it == watched_.end()) continue;
                const std::function<void()> ready = it->second;
                ready();
            }
        }
        return true;
    }
    bool Watching() const { return !watched_.empty(); }

  private:
    std::map<int, std::function<void()>> watched_;
};

TEST_F(PrinterChoiceTest, AnUnreadFillReadsOnlyOnceTheFormHasStoodUnderAnEventLoop) {
    std::atomic<int> reads{0};
    print::PrinterList server([&] {
        ++reads;
        return print::CupsPrinters{{"Desk"}, "Desk"};
    });
    const std::vector<std::string> all{"Desk", print::kFilePrinterName};
    {
        // No event loop (a script): nothing is read until the list opens.
        ListForm viewer;
        PrinterChoice choice(viewer.cmbMyPrinters, server);
        choice.FillUnread();
        EXPECT_EQ(Items(viewer.cmbMyPrinters), std::vector<std::string>{print::kFilePrinterName});
        EXPECT_EQ(reads, 0);
    }
    LoopHost loop;
    forms::ScopedHost scope(loop);
    {
        ListForm viewer;
        PrinterChoice choice(viewer.cmbMyPrinters, server);
        choice.FillUnread();
        EXPECT_EQ(reads, 0);
        EXPECT_EQ(viewer.cmbMyPrinters.Text(), print::kFilePrinterName);
        ASSERT_TRUE(loop.TurnUntil([&] { return Items(viewer.cmbMyPrinters) == all; }));
        EXPECT_EQ(reads, 1);
        EXPECT_EQ(viewer.cmbMyPrinters.Text(), print::kFilePrinterName);
        // Listed: the form's timer is gone.
        EXPECT_FALSE(loop.Watching());

        // A form closed before it stood long enough leaves nothing watched.
        ListForm closed;
        {
            PrinterChoice early(closed.cmbMyPrinters, server);
            early.FillUnread();
        }
        EXPECT_FALSE(loop.Watching());
    }
}

TEST_F(PrinterChoiceTest, AnUnreadFillShowsTheUsersOwnDefaultWhenNoPrinterIsKnown) {
    print::CurrentPrinter().Configure({});
    sys::testing::ScopedEnv lpdest("LPDEST", "Hall");
    ListForm viewer;
    PrinterChoice choice(viewer.cmbMyPrinters, server_);
    choice.FillUnread();
    EXPECT_EQ(Items(viewer.cmbMyPrinters), std::vector<std::string>{"Hall"});
    EXPECT_EQ(viewer.cmbMyPrinters.Text(), "Hall");
    EXPECT_EQ(reads_, 0);
    // Opened: the server's list replaces it.
    viewer.cmbMyPrinters.GotFocus();
    EXPECT_EQ(Items(viewer.cmbMyPrinters), std::vector<std::string>{"Desk 1"});
    EXPECT_EQ(reads_, 1);
}

}  // namespace
}  // namespace suite
