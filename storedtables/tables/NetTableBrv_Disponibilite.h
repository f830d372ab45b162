#pragma once
// The stored availabilities of teachers, classes, rooms and courses ("DISPONIBILITE"):
//
//   Ident u32 | GenreArticle u8 | IdentArticle u32 (obligatory, in the table of the kind) |
//   PlaceDebut u32 | PlaceFin u32 | GenreDisponibilite u8 | DomaineDisponibilite (the weeks)
//
// Stored from 20.0.0.0 in bases of the family's common format and of the marks product, always
// in this product's bases; one layout. A kind beyond the four names no article: the row is kept
// without one, with its error.

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/timetable/TableBrv_Disponibilite.h"

struct TypeNetDisponibilite {
    uint32_t Ident;
    TypeGenreArticleDispo GenreArticle;
    uint32_t IdentArticle;
    uint32_t PlaceDebut;
    uint32_t PlaceFin;
    TypeGenreDisponibilite GenreDisponibilite;
    TypeDomaine DomaineDisponibilite;
};
TLX_RECORD(TypeNetDisponibilite, Ident, GenreArticle, IdentArticle, PlaceDebut, PlaceFin, GenreDisponibilite,
           DomaineDisponibilite)

TLX_NET_XI_BRV_COURANT(TNetDisponibilite, TypeDisponibilite, TypeNetDisponibilite)

class TInstanciateurDisponibilite {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
