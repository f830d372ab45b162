#pragma once
// The extraction flags (EstExtrait) of courses and groups of the current base (BaseXiMoteur),
// which select what the displays show as extracted. Only normal teaching is ever extracted;
// councils and other statuses are left alone.

#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/String.h"

#include <cstdint>
#include <span>

// Sets the flag on the course and on its children.
void ModifierIndicateurCoursEtFils(uint32_t ACours, bool AExtrait);
// The listed courses of normal teaching that exist (children left alone when extracting).
void ExtraireCours(std::span<const uint32_t> ACours, bool AExtrait);
// Every group extracted exactly when listed; the empty group and unchanged groups are not written.
void ExtraireGroupes(const TypeEnsembleCardinal& AGroupes);
// Every course of normal teaching that is not a child and whose flag differs.
void ExtraireTousLesCours(bool AExtrait);
// Makes the discipline of that name current; False when none.
bool ChercherDisciplineParNom(const String& ANom);
int32_t NombreDisciplines();
