#include "progress/store/SaveStore.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "frame/ResourceUtil.h"
#include "progress/store/SaveDocument.h"

#include <cstdio>
#include <filesystem>

namespace kivo {
namespace {

constexpr char FILE_NAME[] = "kivo.dat";
constexpr char EMPTY_SAVE[] = "{}";

/// Not merely out of reach, as in a folder that may not be searched or behind a broken link.
bool isAbsent(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() == std::filesystem::file_type::not_found;
}

} // namespace

SaveStore::Batch::Batch() : m_store(shared())
{
    ++m_store.m_openBatches;
}

SaveStore::Batch::~Batch()
{
    if (--m_store.m_openBatches == 0 && m_store.m_isFileStale)
        m_store.flush();
}

SaveDocument& SaveStore::Batch::document() const
{
    m_store.markChanged();
    m_store.m_isTextStale = true;
    return *m_store.m_document;
}

SaveStore& SaveStore::shared()
{
    return sharedInstanceOf<SaveStore>();
}

SaveStore::SaveStore() : m_path(files::writablePath() + FILE_NAME), m_document(std::make_unique<SaveDocument>()) {}

SaveStore::~SaveStore()
{
    ResourceUtil::fileData.clear();
}

const SaveDocument& SaveStore::document()
{
    refresh();
    return *m_document;
}

const std::string& SaveStore::text()
{
    refresh();
    return ResourceUtil::fileData;
}

bool SaveStore::replace(const std::string& text)
{
    if (!SaveDocument::parse(text))
        return false;

    const Batch batch;
    markChanged();
    return adopt(text);
}

void SaveStore::refresh()
{
    load();
    // By way of the text, so that a number reads the same now as after a restart.
    if (m_isTextStale)
        adopt(m_document->text());
}

void SaveStore::load()
{
    if (m_fileState == FileState::Ours || m_fileState == FileState::GivenUp)
        return;

    if (!isAbsent(m_path)) {
        const std::optional<std::string> contents = files::read(m_path);
        if (contents && adopt(*contents)) {
            m_fileState = FileState::Ours;
            return;
        }
        if (!contents || !setAsideCorruptFile()) {
            markUnreadable();
            return;
        }
    }

    m_fileState = FileState::Ours;
    adopt(EMPTY_SAVE);
    files::writeAtomically(m_path, EMPTY_SAVE);
}

void SaveStore::markUnreadable()
{
    if (m_fileState != FileState::Unreadable)
        logLine("cannot read %s: it is left as it is, and progress will not be saved", m_path.c_str());
    m_fileState = FileState::Unreadable;
}

bool SaveStore::setAsideCorruptFile() const
{
    // An earlier one may hold more progress than this one.
    std::string refuge = m_path + ".corrupt";
    for (int number = 2; files::exists(refuge); ++number)
        refuge = m_path + ".corrupt." + std::to_string(number);

    if (std::rename(m_path.c_str(), refuge.c_str()) != 0)
        return false;
    logLine("%s is damaged: it is kept as %s, and the game starts afresh", m_path.c_str(), refuge.c_str());
    return true;
}

bool SaveStore::adopt(const std::string& text)
{
    std::optional<SaveDocument> parsed = SaveDocument::parse(text);
    if (!parsed)
        return false;
    *m_document = std::move(*parsed);
    ResourceUtil::fileData = text;
    m_isTextStale = false;
    return true;
}

void SaveStore::markChanged()
{
    load();
    if (m_fileState == FileState::Unreadable)
        m_fileState = FileState::GivenUp;
    m_isFileStale = true;
}

void SaveStore::flush()
{
    // After a failure the game goes on from memory, and the next change brings the whole text to the disk.
    m_isFileStale = false;
    refresh();
    if (m_fileState == FileState::Ours)
        files::writeAtomically(m_path, ResourceUtil::fileData);
}

} // namespace kivo
