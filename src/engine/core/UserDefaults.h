#pragma once

#include <map>
#include <string>

namespace kivo {

/// A few named numbers that outlive the process; every change is written at once.
class UserDefaults final {
public:
    static UserDefaults& shared();

    explicit UserDefaults(std::string path);

    float getFloat(const std::string& key, float fallback = 0) const;
    void setFloat(const std::string& key, float value) { set(key, value); }
    void setInteger(const std::string& key, int value) { set(key, value); }

private:
    void set(const std::string& key, double value);

    std::string m_path;
    std::map<std::string, double> m_values;
};

} // namespace kivo
