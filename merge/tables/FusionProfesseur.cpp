#include "merge/tables/FusionProfesseur.h"

#include "merge/tables/FusionContraintesRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_FonctionProf.h"
#include "tables/people/TableBrv_Grade.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Statut.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_ModaliteAffectation.h"
#include "tables/references/TableBrv_ModaliteService.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_NatureSupport.h"
#include "tables/timetable/TableBrv_Salle.h"

void TFusionProfesseur::FusionnerArticleType(uint32_t ANumeroSrc, const TypeProfesseur& AArticle,
                                             ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeProfesseur p = AArticle;
    TFusionBases* f = FusionBases();
    const bool traduit =
        f->TranslaterCle(ClassOf<TXiCivilite>(), p.NumeroCivilite, false) &&
        f->TranslaterCle(ClassOf<TXiDiscipline>(), p.NumeroDiscipline, false) &&
        f->TranslaterCle(ClassOf<TXiStatut>(), p.NumeroStatut, true) &&
        f->TranslaterCle(ClassOf<TXiMatiere>(), p.NumeroMatierePref, true) &&
        f->TranslaterCle(ClassOf<TXiAutorisationProfesseur>(), p.NumeroAutorisation, true) &&
        f->TranslaterCle(ClassOf<TXiContraintesProfesseur>(), p.NumeroContraintes, true) &&
        f->TranslaterCle(ClassOf<TXiCoordonnees>(), p.NumeroCoordonnees, false) &&
        f->TranslaterCle(ClassOf<TXiAuthentifiant>(), p.NumeroAuthentifiant, true) &&
        f->TranslaterCle(ClassOf<TXiAuthentifiant>(), p.NumeroAuthentifiantENT, true) &&
        f->TranslaterCle(ClassOf<TXiAuthentifiant>(), p.NumeroAuthentifiantKelvora, true) &&
        f->TranslaterCle(ClassOf<TXiAuthentifiant>(), p.NumeroAuthentifiantCAS, false) &&
        f->TranslaterCle(ClassOf<TXiGrade>(), p.NumeroGrade, false) &&
        f->TranslaterCle(ClassOf<TXiModaliteAffectation>(), p.NumeroModaliteAffectation, false) &&
        f->TranslaterCle(ClassOf<TXiModaliteService>(), p.NumeroModaliteService, false) &&
        f->TranslaterCle(ClassOf<TXiFonctionProf>(), p.NumeroFonctionProf, false) &&
        f->TranslaterCle(ClassOf<TXiNatureSupport>(), p.NumeroNatureSupport, false) &&
        f->TranslaterCle(ClassOf<TXiDiscipline>(), p.NumeroDisciplineRecrut, false) &&
        f->TranslaterCle(ClassOf<TXiInspecteurPedagogique>(), p.NumeroInspecteur, false) &&
        f->TranslaterCle(ClassOf<TXiSalle>(), p.NumeroSallePreferentielle, false) &&
        f->TranslaterCle(ClassOf<TXiVille>(), p.NumeroVilleNaissance, false);
    if (!traduit) return;
    p.EstExtrait = true;
    uint32_t dest = 0;
    TrouverOuCreer(FTableDestT->IndexNomPrenom, ANumeroSrc, p, dest, 0, AErreur);
    if (!AErreur && dest != 0)
        fusion_contraintes_ressource::SupprimerContraintesInutilisees(
            static_cast<TBaseXiBrv*>(f->BaseXiDest())->XiContraintesProfesseur(), p.NumeroContraintes,
            FTableDestT->GetArticleExistant(dest)->Contenu().NumeroContraintes);
}
