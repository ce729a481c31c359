#pragma once

#include "tools/outcomes/ListFolder.hpp"

#include <iosfwd>
#include <string>

namespace glimmerpot
{

/// Checks that lists pay what they say and hold everything that the game can ask for.
class Verifier
{
public:
    /// A class with fewer than `fewestRecords` is a fault.
    Verifier(std::ostream& out, int fewestRecords) : m_out(out), m_fewestRecords(fewestRecords) {}

    /// Evaluates every record again, and prints the size of each class and each fault.
    void Verify(MachineId machine, const PrototypeLists& lists);

    /// The same for the twenty lists that the game would read from a folder.
    void Verify(const ListFolder& folder);

    int Faults() const { return m_faults; }

private:
    void ReportFault(const std::string& fault);
    void VerifyRecords(MachineId machine, ListKind kind, const PrototypeList& list);
    void VerifyClasses(MachineId machine, const PrototypeLists& lists);

    /// A feature ends only if each grant of its spins retriggers it less than once on average.
    void VerifyRetriggers(MachineId machine, const PrototypeLists& lists);

    std::ostream& m_out;
    int m_fewestRecords;
    int m_faults = 0;
};

} // namespace glimmerpot
