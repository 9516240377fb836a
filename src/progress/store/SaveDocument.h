#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kivo {

/// A look at a JSON value that may not be there. A value of the wrong type reads as absent.
class JsonView final {
public:
    explicit JsonView(const rapidjson::Value* value = nullptr) : m_value(value) {}

    JsonView operator[](std::string_view name) const;

    bool exists() const { return m_value; }
    bool isObject() const { return m_value && m_value->IsObject(); }
    bool isInt() const { return m_value && m_value->IsInt(); }
    bool isNumber() const { return m_value && m_value->IsNumber(); }

    int asInt(int fallback = 0) const { return isInt() ? m_value->GetInt() : fallback; }
    bool asBool() const { return m_value && m_value->IsTrue(); }
    /// 0 also for a number that no float can hold.
    float asFloat() const;
    std::vector<JsonView> elements() const;
    /// The integers among the elements.
    std::vector<int> asInts() const;

private:
    const rapidjson::Value* m_value;
};

/// Changes the members of one JSON object. It is good until the object around it changes.
class JsonObject final {
public:
    JsonObject(rapidjson::Value& object, rapidjson::Document::AllocatorType& allocator)
        : m_object(object), m_allocator(allocator)
    {
    }

    void set(std::string_view name, int value) { put(name, rapidjson::Value(value)); }
    void set(std::string_view name, bool value) { put(name, rapidjson::Value(value)); }
    void set(std::string_view name, float value) { put(name, rapidjson::Value(value)); }
    void set(std::string_view name, const std::string& value) { put(name, copyOf(value)); }

    template <class Number>
    void set(std::string_view name, const std::vector<Number>& values)
    {
        rapidjson::Value& array = put(name, rapidjson::Value(rapidjson::kArrayType));
        for (const Number value : values)
            array.PushBack(value, m_allocator);
    }

    /// Puts an empty object under the name, and gives it.
    JsonObject setObject(std::string_view name)
    {
        return {put(name, rapidjson::Value(rapidjson::kObjectType)), m_allocator};
    }
    void remove(std::string_view name);

private:
    rapidjson::Value& put(std::string_view name, rapidjson::Value value);
    rapidjson::Value copyOf(std::string_view text);

    rapidjson::Value& m_object;
    rapidjson::Document::AllocatorType& m_allocator;
};

/// The save as one JSON object.
class SaveDocument final {
public:
    /// Nothing unless the text is exactly one object, of sane depth.
    static std::optional<SaveDocument> parse(std::string_view text);

    SaveDocument() { m_root.SetObject(); }

    JsonView operator[](std::string_view key) const { return JsonView(&m_root)[key]; }
    JsonObject root() { return {m_root, m_root.GetAllocator()}; }

    /// Without white space; fractions have six digits, and what is not finite is 0.
    std::string text() const;

private:
    rapidjson::Document m_root;
};

} // namespace kivo
