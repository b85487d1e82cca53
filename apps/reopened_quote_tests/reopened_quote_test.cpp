// A heavy-glass quote reopened from Hubara's quote browser, on a laptop's X
// server with its window manager: the program, started with the quote
// handed over in the settings as Hubara hands it, shows the quote's product
// form alone; closing that brings up one start form, and Exit on it, or
// closing it, ends the program.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "apps/output_tests/program_cases.h"
#include "apps/window_tests/laptop_display.h"
#include "platform/ini/ini.h"
#include "platform/sys/testing/temp_folder.h"
#include "platform/sys/user.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The programs' windows as the window manager lists them, and the user's
// close button and keys sent to them.
class WindowManagerView {
  public:
    struct Window {
        xcb_window_t id;
        std::string title;
        bool operator==(const Window&) const = default;
    };

    WindowManagerView() : c_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(c_)) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    }
    ~WindowManagerView() { xcb_disconnect(c_); }
    WindowManagerView(const WindowManagerView&) = delete;
    WindowManagerView& operator=(const WindowManagerView&) = delete;

    // The managed windows of process `pid`, the topmost first.
    std::vector<Window> WindowsOf(pid_t pid) {
        std::vector<Window> found;
        const std::vector<uint32_t> stack = Property(root_, "_NET_CLIENT_LIST_STACKING");
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            const std::vector<uint32_t> owner = Property(*it, "_NET_WM_PID");
            if (owner.empty() || owner[0] != static_cast<uint32_t>(pid)) continue;
            found.push_back({*it, Title(*it)});
        }
        return found;
    }

    // What the window's close button does: the window manager asks the
    // program to close it.
    void Close(xcb_window_t window) {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = window;
        e.type = Atom("_NET_CLOSE_WINDOW");
        e.data.data32[1] = 2;  // from a pager, as the user's click is
        xcb_send_event(c_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&e));
        xcb_flush(c_);
    }

    // Alt and the letter's key, pressed and let go in the window.
    void PressAlt(xcb_window_t window, char letter) {
        const xcb_keycode_t alt = KeyCode(0xffe9), key = KeyCode(static_cast<uint32_t>(letter));
        Key(window, XCB_KEY_PRESS, alt, 0);
        Key(window, XCB_KEY_PRESS, key, XCB_MOD_MASK_1);
        Key(window, XCB_KEY_RELEASE, key, XCB_MOD_MASK_1);
        Key(window, XCB_KEY_RELEASE, alt, XCB_MOD_MASK_1);
    }

  private:
    xcb_atom_t Atom(const char* name) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, std::strlen(name), name), nullptr),
            &std::free);
        return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> Get(xcb_window_t w,
                                                                        const char* name) {
        return {xcb_get_property_reply(
                    c_, xcb_get_property(c_, 0, w, Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
                    nullptr),
                &std::free};
    }
    std::vector<uint32_t> Property(xcb_window_t w, const char* name) {
        auto r = Get(w, name);
        if (!r || r->format != 32) return {};
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
        return {v, v + xcb_get_property_value_length(r.get()) / 4};
    }
    std::string Title(xcb_window_t w) {
        auto r = Get(w, "_NET_WM_NAME");
        if (!r) return {};
        return {static_cast<const char*>(xcb_get_property_value(r.get())),
                static_cast<size_t>(xcb_get_property_value_length(r.get()))};
    }
    xcb_keycode_t KeyCode(uint32_t keysym) {
        const xcb_setup_t* setup = xcb_get_setup(c_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
            xcb_get_keyboard_mapping_reply(
                c_, xcb_get_keyboard_mapping(c_, setup->min_keycode, count), nullptr),
            &std::free);
        if (!map) return 0;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
        for (int i = 0; i < count * map->keysyms_per_keycode; ++i)
            if (syms[i] == keysym)
                return static_cast<xcb_keycode_t>(setup->min_keycode +
                                                  i / map->keysyms_per_keycode);
        return 0;
    }
    void Key(xcb_window_t window, uint8_t type, xcb_keycode_t code, uint16_t state) {
        xcb_key_press_event_t e{};
        e.response_type = type;
        e.detail = code;
        e.root = root_;
        e.event = window;
        e.state = state;
        e.same_screen = 1;
        xcb_send_event(
            c_, 1, window,
            type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
            reinterpret_cast<const char*>(&e));
        xcb_flush(c_);
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
};

// A heavy-glass program, its settings section and start form's title, and
// how the dealer ends it once the quote's product form is closed.
struct ProductCase {
    const char* binary;
    const char* section;
    const char* startTitle;
    bool byExit;  // Exit's key on the start form, else its close button
};

void PrintTo(const ProductCase& c, std::ostream* os) { *os << c.binary; }

const ProductCase kCases[] = {{"glidara", "DereVevo", "Roller Bypass", false},
                              {"swingara", "Swingara", "Swingara", true}};

std::string Program(const char* binary) {
    return (fs::path(QUORVEX_BINARY_DIR) / "bin" / binary).string();
}

// Runs the program to its end, its output in `log`; its exit status, -1
// when it did not end by itself within `bound`.
int RunToEnd(const std::vector<std::string>& args, const std::string& log,
             std::chrono::seconds bound) {
    const pid_t child = window_testing::Start(args, log);
    for (const auto end = std::chrono::steady_clock::now() + bound;
         std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(20ms)) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -1;
}

class ReopenedQuote : public ::testing::TestWithParam<ProductCase> {
  protected:
    static void SetUpTestSuite() {
        display_ = new window_testing::LaptopDisplay;
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    static void TearDownTestSuite() { delete display_; }

    void SetUp() override {
        ASSERT_TRUE(display_->Ready()) << "no X server with a window manager (Xvfb, openbox and "
                                          "x11-utils come with scripts/setup): "
                                       << display_->Why();
    }
    void TearDown() override {
        if (program_ > 0) {
            kill(program_, SIGKILL);
            waitpid(program_, nullptr, 0);
        }
    }

    // The windows of the program once they have stopped changing for a
    // moment, at most a minute on.
    std::vector<WindowManagerView::Window> SettledWindows() {
        std::vector<WindowManagerView::Window> last;
        auto calm = std::chrono::steady_clock::now();
        for (const auto end = calm + 60s; std::chrono::steady_clock::now() < end;
             std::this_thread::sleep_for(50ms)) {
            std::vector<WindowManagerView::Window> now = view_.WindowsOf(program_);
            if (now != last) {
                last = std::move(now);
                calm = std::chrono::steady_clock::now();
            } else if (!last.empty() && std::chrono::steady_clock::now() - calm > 1500ms) {
                break;
            }
        }
        return last;
    }

    // True when the program ended by itself within ten seconds, with status 0.
    bool Ended() {
        for (const auto end = std::chrono::steady_clock::now() + 10s;
             std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(20ms)) {
            int status = 0;
            if (waitpid(program_, &status, WNOHANG) == program_) {
                program_ = -1;
                return WIFEXITED(status) && WEXITSTATUS(status) == 0;
            }
        }
        return false;
    }

    static window_testing::LaptopDisplay* display_;
    sys::testing::TempProgramFolder home_;
    sys::testing::TempFolder files_;  // the scenario and what the runs print
    WindowManagerView view_;
    pid_t program_ = -1;
};

window_testing::LaptopDisplay* ReopenedQuote::display_ = nullptr;

TEST_P(ReopenedQuote, ShowsItsProductFormAloneAndEndsWithItsLastWindow) {
    const ProductCase& p = GetParam();
    const std::string script = files_.Write(
        "save.txt", std::string("lenient\n") + apps_testing::ProgramCaseOf(p.binary).unit +
                        apps_testing::kHeavyGlassCutSheet);
    ASSERT_EQ(RunToEnd({Program(p.binary), "--script", script, "SA"}, files_ / "save.log", 120s), 0)
        << files_.Read("save.log");
    std::string quote;
    for (const auto& e : fs::directory_iterator(home_ / "Quotes"))
        if (e.path().extension() == ".xml" &&
            e.path().stem().string().find_first_not_of("0123456789") == std::string::npos)
            quote = e.path().stem().string();
    ASSERT_FALSE(quote.empty()) << files_.Read("save.log");
    // Hubara's hand-over of a quote reopened from its quote browser.
    const std::string settings = home_ / "Settings/Quorvex.ini";
    ASSERT_TRUE(modINI::WriteSetting(p.section, sys::UserName() + modINI::kQuoteKeySuffix, quote,
                                     settings));
    ASSERT_TRUE(modINI::WriteSetting(p.section, "KillQuote", "False", settings));

    program_ = window_testing::Start({Program(p.binary), "SA"}, files_ / "run.log");
    std::vector<WindowManagerView::Window> windows = SettledWindows();
    ASSERT_EQ(windows.size(), 1u) << "the windows of quote " << quote << ", the topmost first: "
                                  << (windows.empty() ? "none" : windows[0].title) << "\n"
                                  << files_.Read("run.log");
    const WindowManagerView::Window productForm = windows[0];

    // The start form comes up in its place: the one shown was the product form.
    view_.Close(productForm.id);
    windows = SettledWindows();
    ASSERT_EQ(windows.size(), 1u) << files_.Read("run.log");
    EXPECT_NE(windows[0].id, productForm.id);
    EXPECT_EQ(windows[0].title, p.startTitle);

    // The start form's "&Back to Main Menu", which is its Exit.
    if (p.byExit)
        view_.PressAlt(windows[0].id, 'b');
    else
        view_.Close(windows[0].id);
    EXPECT_TRUE(Ended()) << "the program runs on after its last window\n" << files_.Read("run.log");
}

INSTANTIATE_TEST_SUITE_P(HeavyGlass, ReopenedQuote, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.binary); });

}  // namespace
