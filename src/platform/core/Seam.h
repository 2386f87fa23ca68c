#pragma once

#include <QtGlobal>

#include <utility>

namespace vindemar {

/// The one way to reach something outside the program: the clock, the browser, a store.
///
/// `T` derives from this and supplies `static T& system()`, the real thing. A program's `main` or a
/// test puts something else in its place with an `Override`.
template <typename T>
class Seam {
public:
    static T& current() { return s_replacement ? *s_replacement : T::system(); }

    /// Makes an object the current one for as long as this lives.
    class Override {
    public:
        explicit Override(T& replacement)
            : m_previous(std::exchange(s_replacement, &replacement))
        {
        }
        ~Override() { s_replacement = m_previous; }
        Q_DISABLE_COPY_MOVE(Override)

    private:
        T* m_previous;
    };

private:
    static inline T* s_replacement = nullptr;
};

} // namespace vindemar
