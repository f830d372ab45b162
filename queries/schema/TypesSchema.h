#pragma once
// Types declared with the schema of a school base for the services that edit homework books,
// progression folders and photos.

#include "foundation/calendar/Domaine.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeGenreClasseurEdition : uint8_t { GCE_CahierDeTexte, GCE_Progression };
TLX_ENUM(TypeGenreClasseurEdition, GCE_CahierDeTexte, GCE_Progression)

// A binder that can be edited: a homework book or a progression folder.
struct TypeClasseurEdition {
    TypeGenreClasseurEdition Genre;
    uint32_t NumeroClasseur; // in the table of that kind
    uint32_t CoursCDT;       // the course of a homework book
    TypeDomaine DomaineCDT;  // the weeks of a homework book
    uint32_t ProgressionDOS; // the progression of a folder
};
TLX_RECORD(TypeClasseurEdition, Genre, NumeroClasseur, CoursCDT, DomaineCDT, ProgressionDOS)

enum TypeGenreRessourcePhoto : uint8_t { PHOTO_Eleve, PHOTO_Professeur, PHOTO_Personnel };
TLX_ENUM(TypeGenreRessourcePhoto, PHOTO_Eleve, PHOTO_Professeur, PHOTO_Personnel)
