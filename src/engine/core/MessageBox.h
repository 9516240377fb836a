#pragma once

namespace kivo {

/// A question with two buttons, shown by the host. The answer arrives later, at most once.
struct MessageBox {
    const char* message = nullptr;
    const char* title = nullptr;
    const char* firstButton = nullptr;
    const char* secondButton = nullptr;
    void (*onResult)(int result) = nullptr;
    void* context = nullptr;
};

/// Returns at once.
void showMessageBox(const MessageBox& box);

} // namespace kivo
