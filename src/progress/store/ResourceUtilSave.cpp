// ResourceUtil's operations on the save. `writeKivoDat` reaches up to the title screen.

#include "engine/Director.h"
#include "engine/core/Log.h"
#include "frame/ResourceUtil.h"
#include "frame/host/HostBridge.h"
#include "progress/BaseSerialize.h"
#include "progress/store/SaveDocument.h"
#include "progress/store/SaveStore.h"
#include "ui/screens/MainMenu.h"

namespace kivo {
namespace {

template <class Value>
void writeMember(std::string_view key, const Value& value)
{
    // The temporary Batch lives to the end of the statement, so the file is written right after
    // the change. Inside a wider Batch the count stays above zero, and the file is written once,
    // when the outermost one closes.
    SaveStore::Batch().document().root().set(key, value);
}

void writeIntArrayWithKey(std::string_view key, const std::vector<int>& values)
{
    writeMember(key, values);
}

JsonView readMember(std::string_view key)
{
    // Pending changes are first turned into text and parsed again, which ends the life of views
    // taken before.
    return SaveStore::shared().document()[key];
}

} // namespace

const std::string& ResourceUtil::OpenFile()
{
    return SaveStore::shared().text();
}

// The pointer leads into the store's own text and is good only until that text is next replaced.
const char* ResourceUtil::readKivoDat()
{
    return OpenFile().c_str();
}

void ResourceUtil::writeKivoDat(const char* text)
{
    // Null is tested first, since `replace` needs a std::string built from the pointer.
    if (!text || !SaveStore::shared().replace(text)) {
        logLine("ignored a save from the host that is no JSON object");
        return;
    }
    if (MainMenu::mainMenuCheck) {
        hideGoogleSignInButton();
        Director::shared().replaceScene(MainMenu::scene());
        addGoogleSignInButton();
    }
}

void ResourceUtil::writeFile(std::string_view key, const ValueToWrite* value, ValueType type)
{
    if (!value)
        return removeKeyFromSaveFile(key);

    switch (type) {
    case ValueType::Int: return writeMember(key, value->intValue);
    case ValueType::Bool: return writeMember(key, value->boolValue);
    case ValueType::Text: return writeMember(key, value->textValue);
    }
}

void ResourceUtil::writeIntWithKey(std::string_view key, int value)
{
    writeMember(key, value);
}

void ResourceUtil::writeBoolWithKey(std::string_view key, bool value)
{
    writeMember(key, value);
}

void ResourceUtil::writeVectorToFile(std::string_view key, const std::vector<int>& values)
{
    writeIntArrayWithKey(key, values);
}

void ResourceUtil::writeObjectInFile(std::string_view key, const BaseSerialize& record)
{
    // The Batch outlives the call, so whatever the record writes into the document reaches the
    // file as one change.
    record.Serialize(key, SaveStore::Batch().document());
}

void ResourceUtil::removeKeyFromSaveFile(std::string_view key)
{
    SaveStore::Batch().document().root().remove(key);
}

bool ResourceUtil::isKeyExist(std::string_view key)
{
    // A key that holds a JSON null counts as existing.
    return readMember(key).exists();
}

int ResourceUtil::readIntWithKey(std::string_view key, int fallback)
{
    // The fallback also stands in for a value of another type, such as 3.5 or "3".
    return readMember(key).asInt(fallback);
}

std::vector<int> ResourceUtil::readIntArrayWithKey(std::string_view key)
{
    return readMember(key).asInts();
}

void ResourceUtil::getObjectWithKey(std::string_view key, BaseSerialize& record)
{
    record.Deserialize(key, SaveStore::shared().document());
}

int ResourceUtil::getIntFromJSONWithKey(std::string_view key, std::string_view json, int fallback)
{
    // The save is neither read nor changed here. Text that is no object, a missing key and a value
    // that is no int all give the fallback.
    const std::optional<SaveDocument> document = SaveDocument::parse(json);
    return document ? (*document)[key].asInt(fallback) : fallback;
}

} // namespace kivo
