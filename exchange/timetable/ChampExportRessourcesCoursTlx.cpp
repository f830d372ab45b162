#include "exchange/timetable/ChampExportRessourcesCoursTlx.h"

#include "engine/client/AppelsServices.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuRessource.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <algorithm>

TLX_CLASS_IMPL(TChampExportRessourcesCoursTlx)

void TChampExportRessourcesCoursTlx::SetValeurUnique(const String& ATexte) {
    FVal = {ATexte};
}

void TChampExportRessourcesCoursTlx::SetValeurs(uint32_t ACours, const TypeDomaine& ADomaine,
                                                TypeInfoRessourceExterne AInfo, TypeGenreRessource AGenre) {
    FVal.clear();
    TBaseXiBrv* base = BaseCouranteClient();
    if (!base || !base->XiRelationCoursRessource()) return;
    TXiRelationCoursRessource& liens = *base->XiRelationCoursRessource();
    const auto ressources = [&](TypeGenreRessource AGenreRessource) {
        return liens.NumerosRessourcesDuCoursParGenreSurDomaine(ACours, AGenreRessource, ADomaine);
    };
    const auto nomClasse = [&](uint32_t AClasse) { return base->XiClasse()->GetArticleExistant(AClasse)->Contenu().Nom; };
    const auto nomPartie = [&](uint32_t APartie) {
        return Trim(base->RequetesVisuRessource()->LibellePartieDeClasse(APartie, 3, false));
    };
    switch (AGenre) {
    case Professeur:
        for (uint32_t p : ressources(Professeur)) {
            const TypeProfesseur& professeur = base->XiProfesseur()->GetArticleExistant(p)->Contenu();
            if (AInfo == tireNom) FVal.push_back(professeur.Nom);
            else if (AInfo == tirePrenom) FVal.push_back(professeur.Prenom);
            else if (AInfo == tireAbreviation) FVal.push_back(professeur.AbreviationNom);
        }
        break;
    case Groupe:
    case Classe: {
        // The groups first; the classes and parts they hold are not written again on their own.
        std::vector<uint32_t> classesVues, partiesVues;
        TXiRelationGroupeComposante& composantes = *base->XiRelationGroupeComposante();
        for (uint32_t g : ressources(Groupe)) {
            const String groupe = base->XiGroupe()->GetArticleExistant(g)->Contenu().NomTlx;
            std::vector<String> membres;
            for (uint32_t c : composantes.NumerosClassesComposantesDuGroupe(g)) {
                membres.push_back(nomClasse(c));
                classesVues.push_back(c);
            }
            for (uint32_t p : composantes.NumerosPartiesDeClasseDuGroupe(g)) {
                membres.push_back(nomPartie(p));
                partiesVues.push_back(p);
            }
            if (AInfo == tireCLOEE) {
                String texte;
                for (const String& m : membres) texte += (texte.empty() ? u"" : u", ") + m;
                FVal.push_back(groupe + u"{" + texte + u"}");
            } else if (AInfo == tireParties) {
                for (const String& m : membres) FVal.push_back(u"[" + groupe + u"]" + m);
            } else {
                FVal.push_back(u"[" + groupe + u"]");
            }
        }
        const auto vue = [](const std::vector<uint32_t>& AVues, uint32_t ANumero) {
            return std::find(AVues.begin(), AVues.end(), ANumero) != AVues.end();
        };
        for (uint32_t c : ressources(Classe))
            if (!vue(classesVues, c)) FVal.push_back(nomClasse(c));
        for (uint32_t p : ressources(PartieDivision))
            if (!vue(partiesVues, p)) FVal.push_back(nomPartie(p));
        break;
    }
    case Salle:
        for (uint32_t s : ressources(Salle)) {
            const String salle = base->XiSalle()->GetArticleExistant(s)->Contenu().Nom;
            const uint32_t groupe = AInfo == tireNomGroupe && base->XiRelationSalles()
                                        ? base->XiRelationSalles()->GroupeDeLaSalle(s)
                                        : 0;
            FVal.push_back(groupe ? Format(u"<%s>%s", {base->XiSalle()->GetArticleExistant(groupe)->Contenu().Nom, salle})
                                  : salle);
        }
        break;
    default:
        break;
    }
}
