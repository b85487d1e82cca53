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
    bool written = true;  // false: the bytes are the page's only copy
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
        // A page with no file is never let go: nothing else holds it.
        for (auto it = pages_.begin(); bytes_ > kMaxBytes && it != pages_.end();) {
            if (!it->written) {
                ++it;
                continue;
            }
            bytes_ -= it->bytes->size();
            it = pages_.erase(it);
        }
    }
    // `now` is the file's status, null when there is none.
    std::shared_ptr<const std::string> Find(const std::string& path, const struct stat* now) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const KeptPage& page : pages_) {
            if (page.path != path) continue;
            if (!page.written) return now ? nullptr : page.bytes;
            return now && SameFile(page.file, *now) ? page.bytes : nullptr;
        }
        return nullptr;
    }
    // The bytes of a page kept without a file; null for any other.
    std::shared_ptr<const std::string> Unwritten(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const KeptPage& page : pages_)
            if (page.path == path && !page.written) return page.bytes;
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

namespace {

// Writes a page's bytes and keeps them against the file written, with `keep`.
void WritePage(const std::string& targetPath, std::shared_ptr<const std::string> bytes, bool keep) {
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

}  // namespace

void SavePageAsJpeg(const Picture& picture, const std::string& targetPath, bool keep) {
    KeptPages::Instance().Drop(targetPath);
    WritePage(targetPath, std::make_shared<std::string>(picture.JpegBytes(kPageJpegQuality)), keep);
}

void KeepPageAsJpeg(const Picture& picture, const std::string& targetPath) {
    KeptPages::Instance().Drop(targetPath);
    KeptPage page{
        targetPath, std::make_shared<std::string>(picture.JpegBytes(kPageJpegQuality)), {}, false};
    KeptPages::Instance().Keep(std::move(page));
}

void WriteKeptPage(const std::string& targetPath) {
    if (auto bytes = KeptPages::Instance().Unwritten(targetPath))
        WritePage(targetPath, std::move(bytes), true);
}

std::shared_ptr<const std::string> SavedPageBytes(const std::string& path) {
    struct stat now {};
    const bool there = ::stat(path.c_str(), &now) == 0;
    return KeptPages::Instance().Find(path, there ? &now : nullptr);
}

void ForgetSavedPage(const std::string& path) { KeptPages::Instance().Drop(path); }

std::shared_ptr<Picture> LoadSavedPage(const std::string& path) {
    if (auto bytes = SavedPageBytes(path)) return Picture::FromBytes(*bytes);
    return Picture::Load(path);
}

}  // namespace draw
