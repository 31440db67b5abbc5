#pragma once

// What screen readers and other assistive tools learn about the program's own
// controls, beyond what Qt tells them about its standard ones:
// - a star box is a check box, checked while its star is lit, and pressing
//   it does what a click does;
// - a drop-down list is named for what it asks on every desktop (on Linux
//   Qt would name a list by the text it shows), and that text is its value;
// - a link label is a link to the address it shows, and pressing it opens
//   the address as a click does.
//
// Each of these controls installs them when it is made; installing again
// changes nothing.
void InstallAccessibleControls();
