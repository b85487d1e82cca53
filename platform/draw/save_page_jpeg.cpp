#include "platform/draw/save_page_jpeg.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstddef>
#include <deque>
#include <mutex>

#include "platform/basic/error.h"
#include "platform/draw/picture.h"
#include "platform/sys/file_lock.h"

namespace draw {

namespace {

struct KeptPage {
    std::string path;
    std::shared_ptr<const std::string> bytes;
    struct stat file;
};

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// The pages kept, oldest first, within a bound a long cut sheet stays under.
class KeptPages {
  public:
    static KeptPages& Instance() {
        static KeptPages* pages = new KeptPages;  // never destroyed
        return *pages;
    }
    void Keep(KeptPage page) {
        std::lock_guard<std::mutex> lock(mutex_);
        DropLocked(page.path);
        bytes_ += page.bytes->size();
        pages_.push_back(std::move(page));
        while (bytes_ > kMaxBytes && !pages_.empty()) {
            bytes_ -= pages_.front().bytes->size();
            pages_.pop_front();
        }
    }
    std::shared_ptr<const std::string> Find(const std::string& path, const struct stat& now) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const KeptPage& page : pages_) {
            if (page.path == path) return SameFile(page.file, now) ? page.bytes : nullptr;
        }
        return nullptr;
    }
    void Drop(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        DropLocked(path);
    }

  private:
    static constexpr std::size_t kMaxBytes = 32u << 20;
    void DropLocked(const std::string& path) {
        for (auto it = pages_.begin(); it != pages_.end(); ++it) {
            if (it->path != path) continue;
            bytes_ -= it->bytes->size();
            pages_.erase(it);
            return;
        }
    }
    std::mutex mutex_;
    std::deque<KeptPage> pages_;
    std::size_t bytes_ = 0;
};

}  // namespace

void SavePageAsJpeg(const Picture& picture, const std::string& targetPath, bool keep) {
    KeptPages::Instance().Drop(targetPath);
    auto bytes = std::make_shared<std::string>(picture.JpegBytes(kPageJpegQuality));
    // A page lives while its cut sheet is open and is made again on the next
    // one: seen whole or not at all, not flushed.
    std::string why;
    if (!sys::WriteFileAtomic(targetPath, *bytes, &why, sys::Sync::Remade)) {
        if (errno == ENOSPC || errno == EFBIG || errno == EDQUOT)
            throw basic::RuntimeError(61, "Disk full");
        // The cause, a link not followed included, is the dealer's to see.
        throw basic::RuntimeError(75, "Path/File access error: " + why);
    }
    if (!keep) return;
    KeptPage page{targetPath, std::move(bytes), {}};
    if (::stat(targetPath.c_str(), &page.file) == 0) KeptPages::Instance().Keep(std::move(page));
}

std::shared_ptr<const std::string> SavedPageBytes(const std::string& path) {
    struct stat now {};
    if (::stat(path.c_str(), &now) != 0) return nullptr;
    return KeptPages::Instance().Find(path, now);
}

void ForgetSavedPage(const std::string& path) { KeptPages::Instance().Drop(path); }

}  // namespace draw
