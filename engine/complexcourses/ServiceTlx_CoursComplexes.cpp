#include "engine/complexcourses/ServiceTlx_CoursComplexes.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "engine/complexcourses/Type_CauseRefusGestionGroupe.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <algorithm>
#include <vector>

int32_t ConvertirCauseRefusAjoutEleveGroupe(TypeCauseRefusAjoutEleveGroupe ACause) {
    switch (ACause) {
        case craeg_EleveSansClasse:
        case craeg_EleveOccupe:
        case craeg_PasUnicitePartieDeClasse:
        case craeg_CreationPartiePasAutorisee:
        case craeg_CreationPartieInterditeCC:
        case craeg_ClasseEntiereEleveDansGroupe:
        case craeg_PresenceNotes:
        case craeg_Exception:
        case craeg_Autre: return int32_t(ACause);
        case craeg_CoursSubstituts: break;
    }
    return 12;
}

bool ClasseDeLEleveDansEtablissement(uint32_t AEleve, uint32_t AEtablissement, bool ADefaut) {
    TBaseXiBrv* base = BaseXiMoteur();
    const uint32_t classe =
        base->RequetesEleve()->ClasseDeLEleveSurDomaineAujourdhui(AEleve, base->ParametresAnnee()->DomaineAnnee());
    TypeClasse c{};
    if (classe == 0 || !base->XiClasse()->TryLireArticle(classe, c)) return ADefaut;
    return c.NumeroEtablissementBase == AEtablissement;
}

bool ParcourirRessourcesDeLEleve(TypeGenreRessource AGenre, uint32_t AEleve, TRappelRessourceEleve ARappel,
                                 void* AData) {
    TBaseXiBrv* base = BaseXiMoteur();
    TXiCourant* ressources = AGenre == Classe           ? static_cast<TXiCourant*>(base->XiClasse())
                             : AGenre == PartieDivision ? static_cast<TXiCourant*>(base->XiPartieDeClasse())
                                                        : nullptr;
    if (!ressources) return false;
    TXiRelationRessourceEleve* liens = base->XiRelationRessourceEleve();
    TSauvegardeCourant sauvegardeRessources(ressources);
    TSauvegardeCourant sauvegardeLiens(liens);
    // The links are listed before any callback, which may change them; one it removed is skipped.
    TypeRelationRessourceEleve cle{};
    cle.NumeroEleve = AEleve;
    cle.GenreRessource = AGenre;
    std::vector<uint32_t> numeros;
    auto parcours = liens->IndexEleveRessourceFin->ParcoursDepuisCle(cle, 2);
    while (parcours.Suivant() && parcours.Article().NumeroEleve == AEleve && parcours.Article().GenreRessource == AGenre)
        numeros.push_back(parcours.Numero());
    for (uint32_t numero : numeros) {
        TypeRelationRessourceEleve lien{};
        if (!liens->TryLireArticle(numero, lien) || lien.NumeroEleve != AEleve || lien.GenreRessource != AGenre)
            continue;
        if (!ressources->GestionCourant()->Acceder(lien.NumeroRessource)) continue;
        if (ARappel(base, AData)) return true;
    }
    return false;
}

bool ParcourirPartiesDeLEleve(uint32_t AEleve, TRappelRessourceEleve ARappel, void* AData) {
    return ParcourirRessourcesDeLEleve(PartieDivision, AEleve, ARappel, AData);
}

bool ParcourirPartiesDeLEleveCourant(TRappelRessourceEleve ARappel, void* AData) {
    return ParcourirPartiesDeLEleve(BaseXiMoteur()->XiEleve()->GestionCourant()->NumeroArticleCourant(), ARappel,
                                    AData);
}

int32_t NombreMaxRessourcesParEleve(TypeGenreRessource AGenre) {
    TBaseXiBrv* base = BaseXiMoteur();
    const TParametresAnnee* annee = base->ParametresAnnee();
    TXiEleve* eleves = base->XiEleve();
    int32_t maximum = 0;
    for (uint32_t eleve = 1; eleve <= eleves->NombreLogique(); ++eleve) {
        if (!eleves->Existe(eleve)) continue;
        maximum = std::max(maximum, base->XiRelationRessourceEleve()
                                        ->NumerosRessourcesDeLEleve(AGenre, eleve, annee->PremiereDate(),
                                                                    annee->DerniereDate())
                                        .Count());
    }
    return maximum;
}
