#pragma once

// Which screen a hint pop-up speaks for.
// Growth: the growth road's dress button, before it replaces saved work 1.
enum class FunctionNameType { Dress = 0, PK = 1, Growth = 2 };
