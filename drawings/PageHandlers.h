#pragma once

class Desktop;

// Binds what the drawing pages do: each page's close button, the link labels
// that open other pages, and the background clicks of Form22 and Form24.
void bindPageHandlers(Desktop& desktop);
