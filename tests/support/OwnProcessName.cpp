/*
 * Returns the first line of /proc/self/comm, this process's kernel name.
 */
#include "support/OwnProcessName.h"

#include <fstream>

std::string OwnProcessName()
{
    std::ifstream comm("/proc/self/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}
