// SPDX-License-Identifier: MIT
// Holds the precompiled headers that the window's tests share; it has no code of its own.
