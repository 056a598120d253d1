#pragma once

class Desktop;

// Gives a desktop everything the program is made of: pictures, figures,
// derived layouts and the handlers of every subsystem.
void installProgram(Desktop& desktop);
