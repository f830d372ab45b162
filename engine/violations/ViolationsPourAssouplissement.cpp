#include "engine/violations/ViolationsPourAssouplissement.h"

IViolationsPourAssouplissement* G_ViolationsPourAssouplissement = nullptr;
