#pragma once

#include <memory>
#include <string>

namespace kivo {

class SaveDocument;

/// The save file and its copy in memory. The file only ever changes as a whole, so a stop at any moment leaves the old
/// or the new text, and a file that could not be read or understood is never written over.
class SaveStore final {
public:
    /// Makes the writes of its scope one change of the file: one wait for the disk, and all or nothing.
    class Batch final {
    public:
        Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();

        /// For changing; good until the store is next read.
        SaveDocument& document() const;

    private:
        SaveStore& m_store;
    };

    static SaveStore& shared();

    SaveStore();
    ~SaveStore();

    const SaveDocument& document();
    const std::string& text();
    /// Stores the text as it is. False, and nothing changes, if it is no JSON object.
    bool replace(const std::string& text);

private:
    enum class FileState {
        Unread,
        /// It is there but would not open; every use tries again.
        Unreadable,
        /// The same, and the game has gone on without it: from now on progress lives in memory only.
        GivenUp,
        Ours,
    };

    void refresh();
    void load();
    void markUnreadable();
    bool setAsideCorruptFile() const;
    bool adopt(const std::string& text);
    void markChanged();
    void flush();

    std::string m_path;
    FileState m_fileState = FileState::Unread;
    std::unique_ptr<SaveDocument> m_document;
    bool m_isTextStale = false;
    bool m_isFileStale = false;
    int m_openBatches = 0;
};

} // namespace kivo
