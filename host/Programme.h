#pragma once
// The program's entry: one application object, registered as the current one, runs the
// lifecycle; the exit status tells whether the run went well.

// The configuration mode is asked for when the first parameter is exactly
// "CONFIG_ADMIN_WINDOWS"; in any other case the program is the server.
bool ModeConfigurationDemande(int argc, char** argv);

// Runs the program; answers the process's exit status.
int ExecuterProgramme(int argc, char** argv);
