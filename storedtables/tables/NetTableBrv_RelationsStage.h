#pragma once
// The stored links of internships:
//
//   "RELATIONSTAGEMAITREDESTAGE"       Ident | IdentStage | IdentMaitreDeStage | Appreciation |
//                                      OrdreHierarchique i32 (before 21: no order, read 0; the
//                                      marks product before 12: the appreciation as an ident of its
//                                      old text table)
//   "RELATIONSTAGEPROFESSEUR"          Ident | IdentStage | IdentProfesseur | OrdreHierarchique i32 |
//                                      Appreciation (before 21: the three idents only)
//   "RELATIONSESSIONDESTAGERESSOURCE"  Ident | IdentSessionDeStage | GenreRessource u8 | IdentRessource,
//                                      a class or a group (any other kind names nothing: "Ressource
//                                      inexistante"); the marks product before 20: a class only
//   "RELATIONENTREPRISEMETIER"         Ident | IdentEntreprise | IdentMetier
//
// Every reference is required: one that points nowhere is reported and left 0, the row is read.

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/internships/TableBrv_RelationEntrepriseMetier.h"
#include "tables/internships/TableBrv_RelationSessionDeStageRessource.h"
#include "tables/internships/TableBrv_RelationStageMaitreDeStage.h"
#include "tables/internships/TableBrv_RelationStageProfesseur.h"

// Tutors of an internship ------------------------------------------------------------------------

struct TypeNetRelationStageMaitreDeStage {
    uint32_t Ident;
    uint32_t IdentStage;
    uint32_t IdentMaitreDeStage;
    String Appreciation;
    int32_t OrdreHierarchique;
};
TLX_RECORD(TypeNetRelationStageMaitreDeStage, Ident, IdentStage, IdentMaitreDeStage, Appreciation, OrdreHierarchique)

struct TypeNetRelationStageMaitreDeStageVRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t IdentStage;
    uint32_t IdentMaitreDeStage;
    uint32_t IdentAppreciation;
};
TLX_RECORD(TypeNetRelationStageMaitreDeStageVRTAvant12_0_0, Ident, IdentStage, IdentMaitreDeStage, IdentAppreciation)

struct TypeNetRelationStageMaitreDeStageVRTAvant21_0_0 {
    uint32_t Ident;
    uint32_t IdentStage;
    uint32_t IdentMaitreDeStage;
    String Appreciation;
};
TLX_RECORD(TypeNetRelationStageMaitreDeStageVRTAvant21_0_0, Ident, IdentStage, IdentMaitreDeStage, Appreciation)

TLX_NET_XI_BRV_COURANT(TNetRelationStageMaitreDeStage, TypeRelationStageMaitreDeStage,
                       TypeNetRelationStageMaitreDeStage)
TLX_NET_XI_BRV_ANCIEN(TNetRelationStageMaitreDeStageVRTAvant12_0_0, TypeRelationStageMaitreDeStage,
                      TypeNetRelationStageMaitreDeStageVRTAvant12_0_0)
TLX_NET_XI_BRV_ANCIEN(TNetRelationStageMaitreDeStageVRTAvant21_0_0, TypeRelationStageMaitreDeStage,
                      TypeNetRelationStageMaitreDeStageVRTAvant21_0_0)

class TInstanciateurRelationStageMaitreDeStage {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Teachers who follow an internship --------------------------------------------------------------

struct TypeNetRelationStageProfesseur {
    uint32_t Ident;
    uint32_t IdentStage;
    uint32_t IdentProfesseur;
    int32_t OrdreHierarchique;
    String Appreciation;
};
TLX_RECORD(TypeNetRelationStageProfesseur, Ident, IdentStage, IdentProfesseur, OrdreHierarchique, Appreciation)

struct TypeNetRelationStageProfesseurVRTAvant21_0_0 {
    uint32_t Ident;
    uint32_t IdentStage;
    uint32_t IdentProfesseur;
};
TLX_RECORD(TypeNetRelationStageProfesseurVRTAvant21_0_0, Ident, IdentStage, IdentProfesseur)

TLX_NET_XI_BRV_COURANT(TNetRelationStageProfesseur, TypeRelationStageProfesseur, TypeNetRelationStageProfesseur)
TLX_NET_XI_BRV_ANCIEN(TNetRelationStageProfesseurVRTAvant21_0_0, TypeRelationStageProfesseur,
                      TypeNetRelationStageProfesseurVRTAvant21_0_0)

class TInstanciateurRelationStageProfesseur {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Classes and groups of an internship session ----------------------------------------------------

struct TypeNetRelationSessionDeStageRessource {
    uint32_t Ident;
    uint32_t IdentSessionDeStage;
    TypeGenreRessource GenreRessource;
    uint32_t IdentRessource;
};
TLX_RECORD(TypeNetRelationSessionDeStageRessource, Ident, IdentSessionDeStage, GenreRessource, IdentRessource)

struct TypeNetRelationSessionDeStageRessourceVRTAvantBrivel {
    uint32_t Ident;
    uint32_t IdentSessionDeStage;
    uint32_t IdentClasse;
};
TLX_RECORD(TypeNetRelationSessionDeStageRessourceVRTAvantBrivel, Ident, IdentSessionDeStage, IdentClasse)

TLX_NET_XI_BRV_COURANT(TNetRelationSessionDeStageRessource, TypeRelationSessionDeStageRessource,
                       TypeNetRelationSessionDeStageRessource)
TLX_NET_XI_BRV_ANCIEN(TNetRelationSessionDeStageRessourceVRTAvantBrivel, TypeRelationSessionDeStageRessource,
                      TypeNetRelationSessionDeStageRessourceVRTAvantBrivel)

class TInstanciateurRelationSessionDeStageRessource {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Trades of a company ----------------------------------------------------------------------------

struct TypeNetRelationEntrepriseMetier {
    uint32_t Ident;
    uint32_t IdentEntreprise;
    uint32_t IdentMetier;
};
TLX_RECORD(TypeNetRelationEntrepriseMetier, Ident, IdentEntreprise, IdentMetier)

TLX_NET_XI_BRV_COURANT(TNetRelationEntrepriseMetier, TypeRelationEntrepriseMetier, TypeNetRelationEntrepriseMetier)

class TInstanciateurRelationEntrepriseMetier {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
