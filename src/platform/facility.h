#pragma once

namespace zf {

/// Base of the interface to an outside thing: a device, another program, a service of the operating system.
class Facility {
public:
    Facility() = default;
    Facility(const Facility&) = delete;
    Facility& operator=(const Facility&) = delete;
    virtual ~Facility() = default;
};

/// While set, it is used in place of the real thing.
template <class Interface>
inline Interface* standInFor = nullptr;

/// The body of each interface's accessor: `Desktop& desktop() { return facility<Desktop, SystemDesktop>(); }`
template <class Interface, class Real>
Interface& facility()
{
    if (standInFor<Interface>)
        return *standInFor<Interface>;
    static Real real;
    return real;
}

} // namespace zf
