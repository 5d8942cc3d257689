#pragma once
// The project hostsim opens without --project: hostsim/DemoProject.json,
// built into the program.

namespace DemoProject
{
extern const char* const json;
}
