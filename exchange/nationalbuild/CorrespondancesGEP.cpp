#include "exchange/nationalbuild/CorrespondancesGEP.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/calendar/ServicesCalendrier.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/mirrors/ServiceRelationMatiereMatiereGEP.h"
#include "declarations/mirrors/ServiceRelationProfesseurProfesseurGEP.h"
#include "declarations/mirrors/ServicesGEP.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "engine/display/MoteurAffichage.h"
#include "exchange/nationalbuild/RecuperationGEP.h"
#include "host/Patience.h"
#include "queries/etablissement/RequetesStructuresGEP.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/ServicesBase.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/mirrors/TableBrv_RelationDivisionMEFGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMEFGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "engine/resources/SemaineTriCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "verification/tables/VerificateurCours.h"

#include <set>
#include <vector>

namespace correspondances_gep {

template <class T, class Table>
std::vector<uint32_t> Numeros(Table* ATable) {
    std::vector<uint32_t> numeros;
    for (TParcoursIndex<T> p = ATable->GetEnumerator(); p.Suivant();) numeros.push_back(p.Numero());
    return numeros;
}

// A single-element change: refused, it is skipped.
template <class F>
void Essayer(F AChangement) {
    try {
        AChangement();
    } catch (const Exception&) {
    }
}

// The base establishments the run processes, in table order.
std::vector<uint32_t> EtablissementsATraiter(TBaseXiBrv* ABase) {
    const uint32_t selectionne = GetEtablissementATraiter();
    std::vector<uint32_t> etablissements;
    for (const uint32_t e : Numeros<TypeEtablissementBase>(ABase->XiEtablissementBase()))
        if (RecuperationGEP().EtablissementATraiter(ABase, e, selectionne)) etablissements.push_back(e);
    return etablissements;
}

// The teacher's link that lost its mirror teacher (only the individual number kept); 0 when none.
uint32_t LienSansMiroir(TBaseXiBrv* ABase, uint32_t AProfesseur) {
    TXiRelationProfesseurProfesseurGEP* liens = ABase->XiRelationProfesseurProfesseurGEP();
    for (const uint32_t l : liens->NumerosRelationsDeProfesseur(AProfesseur))
        if (!ABase->XiProfesseurGEP()->Existe(liens->GetArticleExistant(l)->Contenu().NumeroProfesseurGEP))
            return l;
    return 0;
}

// Whether a link to a mirror teacher of the establishment, or one without mirror teacher, carries
// that individual number.
bool IndividuDejaLie(TBaseXiBrv* ABase, uint32_t AEtablissement, const String& AIndividu) {
    for (TParcoursIndex<TypeRelationProfesseurProfesseurGEP> p =
             ABase->XiRelationProfesseurProfesseurGEP()->GetEnumerator();
         p.Suivant();) {
        const TypeRelationProfesseurProfesseurGEP& l = p.Article();
        if (l.NumeroIndividuGEP != AIndividu) continue;
        TypeProfesseurGEP miroir;
        if (!ABase->XiProfesseurGEP()->TryLireArticle(l.NumeroProfesseurGEP, miroir) ||
            miroir.NumeroEtablissementBase == AEtablissement)
            return true;
    }
    return false;
}

// The subject's link that lost its mirror subject; 0 when none.
uint32_t LienMatiereSansMiroir(TBaseXiBrv* ABase, uint32_t AMatiere) {
    TXiRelationMatiereMatiereGEP* liens = ABase->XiRelationMatiereMatiereGEP();
    for (const uint32_t l : liens->LiensDeMatiereBase(AMatiere))
        if (!ABase->XiMatiereGEP()->Existe(liens->GetArticleExistant(l)->Contenu().NumeroMatiereGEP)) return l;
    return 0;
}

} // namespace correspondances_gep

void CorrespondancesDisciplines(TBaseXiBrv* ABase) {
    ComPtr<IServiceDiscipline> service = ServiceDeListe<IServiceDiscipline>(ABase->ListeServices());
    if (!service) return;
    TXiDisciplineGEP* miroirs = ABase->XiDisciplineGEP();
    std::vector<uint32_t> disciplines;
    for (TParcoursIndex<TypeDiscipline> p = ABase->XiDiscipline()->GetEnumerator(); p.Suivant();)
        disciplines.push_back(p.Numero());
    for (const uint32_t numero : disciplines) {
        const TypeDiscipline discipline = ABase->XiDiscipline()->GetArticleExistant(numero)->Contenu();
        TypeDisciplineGEP lie;
        if (discipline.NumeroDisciplineGEP != 0 &&
            miroirs->TryLireArticle(discipline.NumeroDisciplineGEP, lie) &&
            AnsiSameText(lie.Nom, discipline.Nom))
            continue;
        const uint32_t miroir = miroirs->ChercherParNom(discipline.Nom);
        if (miroir == discipline.NumeroDisciplineGEP) continue;
        try {
            service->ModifierDisciplineGEP(numero, miroir);
        } catch (const Exception&) {
        }
    }
}

void CorrespondancesMEF(TBaseXiBrv* ABase) {
    ComPtr<IServiceMEF> service = ServiceDeListe<IServiceMEF>(ABase->ListeServices());
    if (!service) return;
    TXiMEFGEP* miroirs = ABase->XiMEFGEP();
    std::vector<uint32_t> mefs;
    for (TParcoursIndex<TypeMEF> p = ABase->XiMEF()->GetEnumerator(); p.Suivant();)
        mefs.push_back(p.Numero());
    for (const uint32_t numero : mefs) {
        const TypeMEF mef = ABase->XiMEF()->GetArticleExistant(numero)->Contenu();
        TypeMEFGEP lie;
        if (mef.NumeroMEFGEP != 0 && miroirs->TryLireArticle(mef.NumeroMEFGEP, lie) &&
            AnsiSameText(lie.Code, mef.Code) && AnsiSameText(lie.Code2, mef.Code2))
            continue;
        const uint32_t miroir = miroirs->ChercherParCodes(mef.Code, mef.Code2);
        if (miroir == mef.NumeroMEFGEP) continue;
        try {
            service->ModifierMEFGEP(numero, miroir);
        } catch (const Exception&) {
        }
    }
}

void CorrespondancesModalites(TBaseXiBrv* ABase) {
    if (ComPtr<IServiceModalite> service = ServiceDeListe<IServiceModalite>(ABase->ListeServices()))
        correspondances_gep::Essayer([&] { service->TraiterCorrespondances(); });
}

void CorrespondancesProfesseurs(TBaseXiBrv* ABase) {
    namespace c = correspondances_gep;
    IListeServicesInvocables* liste = ABase->ListeServices();
    ComPtr<IServiceProfesseur> professeurs = ServiceDeListe<IServiceProfesseur>(liste);
    ComPtr<IServiceRelationProfesseurProfesseurGEP> liens =
        ServiceDeListe<IServiceRelationProfesseurProfesseurGEP>(liste);
    ComPtr<IServiceProfesseurGEP> miroirs = ServiceDeListe<IServiceProfesseurGEP>(liste);
    if (!professeurs || !liens || !miroirs) return;
    const uint32_t etablissement = GetEtablissementATraiter();
    TXiProfesseurGEP* tableMiroirs = ABase->XiProfesseurGEP();
    TXiRelationProfesseurProfesseurGEP* tableLiens = ABase->XiRelationProfesseurProfesseurGEP();
    std::vector<uint32_t> parNom;
    for (TParcoursIndex<TypeProfesseur> p = ABase->XiProfesseur()->IndexNomPrenom->GetEnumerator(); p.Suivant();)
        parNom.push_back(p.Numero());
    for (const uint32_t numero : parNom) {
        const TypeProfesseur professeur = ABase->XiProfesseur()->GetArticleExistant(numero)->Contenu();
        const uint32_t lie = tableLiens->ProfesseurGEPDEtablissement(numero, etablissement);
        uint32_t miroir = lie;
        const uint32_t sansMiroir = c::LienSansMiroir(ABase, numero);
        if (miroir == 0 && sansMiroir != 0)
            miroir = tableMiroirs->ChercherParEtablissementEtNumeroIndividu(
                etablissement, tableLiens->GetArticleExistant(sansMiroir)->Contenu().NumeroIndividuGEP);
        if (miroir == 0) {
            const uint32_t homonyme =
                tableMiroirs->ChercherParEtablissementNomEtPrenom(etablissement, professeur.Nom, professeur.Prenom);
            if (homonyme != 0 &&
                !c::IndividuDejaLie(ABase, etablissement,
                                    tableMiroirs->GetArticleExistant(homonyme)->Contenu().NumeroIndividu)) {
                miroir = homonyme;
                const uint32_t civilite = ABase->RequetesStructuresGEP()->CiviliteDuProfesseurGEP(homonyme);
                if (civilite != professeur.NumeroCivilite)
                    c::Essayer([&] { professeurs->ModifierCivilite(numero, civilite); });
            }
        }
        // A link that still names the right mirror teacher is kept as it is.
        if (lie != 0 && lie != miroir)
            c::Essayer([&] { liens->Supprimer(tableLiens->RelationPourProfEtProfGEP(numero, lie)); });
        if (miroir != 0) {
            const TypeProfesseurGEP m = tableMiroirs->GetArticleExistant(miroir)->Contenu();
            if (lie != miroir) {
                // Deleting a link empties the teacher's individual number: the link that lost its
                // mirror teacher goes before the new one gives the number, or every run of the
                // correspondences after an import would leave the teachers without it.
                if (const uint32_t l = c::LienSansMiroir(ABase, numero)) c::Essayer([&] { liens->Supprimer(l); });
                c::Essayer([&] {
                    uint32_t n = 0;
                    liens->Creer(numero, miroir, m.NumeroIndividu, n);
                });
            }
            const uint32_t discipline =
                m.NumeroDiscipline == 0 ? 0 : ABase->XiDiscipline()->ChercherParDisciplineGEP(m.NumeroDiscipline);
            if (discipline != 0 && discipline != professeur.NumeroDiscipline)
                c::Essayer([&] { professeurs->ModifierDiscipline(numero, discipline); });
            if (!m.Traite) c::Essayer([&] { miroirs->ModifierTraite(miroir, true); });
        }
        if (const uint32_t l = c::LienSansMiroir(ABase, numero)) c::Essayer([&] { liens->Supprimer(l); });
    }
    for (const uint32_t miroir : tableMiroirs->NumerosParEtablissement(etablissement)) {
        const TypeProfesseurGEP m = tableMiroirs->GetArticleExistant(miroir)->Contenu();
        if (m.Traite) continue;
        const uint32_t professeur = ABase->XiProfesseur()->ChercherParNomEtPrenom(m.Nom, m.Prenom);
        if (professeur == 0 || tableLiens->ProfesseurGEPDEtablissement(professeur, etablissement) != 0) continue;
        c::Essayer([&] {
            uint32_t n = 0;
            liens->Creer(professeur, miroir, m.NumeroIndividu, n);
            miroirs->ModifierTraite(miroir, true);
        });
    }
    std::vector<uint32_t> perdus;
    for (TParcoursIndex<TypeRelationProfesseurProfesseurGEP> p = tableLiens->GetEnumerator(); p.Suivant();)
        if (!tableMiroirs->Existe(p.Article().NumeroProfesseurGEP)) perdus.push_back(p.Numero());
    if (!perdus.empty()) c::Essayer([&] { liens->SupprimerTableau(perdus, OOT_ContinuerSiErreur); });
}

void CorrespondancesMatieres(TBaseXiBrv* ABase) {
    namespace c = correspondances_gep;
    constexpr TColor CouleurMatiereImportee = 12632256; // grey
    IListeServicesInvocables* liste = ABase->ListeServices();
    ComPtr<IServiceMatiere> matieres = ServiceDeListe<IServiceMatiere>(liste);
    ComPtr<IServiceRelationMatiereMatiereGEP> liens = ServiceDeListe<IServiceRelationMatiereMatiereGEP>(liste);
    ComPtr<IServiceMatiereGEP> miroirs = ServiceDeListe<IServiceMatiereGEP>(liste);
    if (!matieres || !liens || !miroirs) return;
    const uint32_t etablissement = GetEtablissementATraiter();
    TXiMatiereGEP* tableMiroirs = ABase->XiMatiereGEP();
    TXiRelationMatiereMatiereGEP* tableLiens = ABase->XiRelationMatiereMatiereGEP();
    const auto lier = [&](uint32_t AMatiere, uint32_t AMiroir) {
        const TypeMatiereGEP m = tableMiroirs->GetArticleExistant(AMiroir)->Contenu();
        uint32_t n = 0;
        liens->Creer(AMatiere, AMiroir, m.Code, m.Matricule, n);
    };
    for (const uint32_t numero : c::Numeros<TypeMatiere>(ABase->XiMatiere())) {
        const TypeMatiere matiere = ABase->XiMatiere()->GetArticleExistant(numero)->Contenu();
        const uint32_t lie = tableLiens->MatiereGEPDEtablissement(numero, etablissement);
        uint32_t miroir = lie;
        const uint32_t sansMiroir = c::LienMatiereSansMiroir(ABase, numero);
        if (miroir == 0 && sansMiroir != 0)
            miroir = tableMiroirs->ChercherParEtablissementEtCode(
                etablissement, tableLiens->GetArticleExistant(sansMiroir)->Contenu().CodeMatiereGEP);
        if (miroir == 0 && !matiere.Code.empty())
            miroir = tableMiroirs->ChercherParEtablissementEtCode(etablissement, matiere.Code);
        if (lie != 0 && lie != miroir)
            c::Essayer([&] { liens->Supprimer(tableLiens->LienMatiereMatiereGEP(numero, lie)); });
        if (miroir != 0 && tableMiroirs->Existe(miroir)) {
            if (lie != miroir) c::Essayer([&] { lier(numero, miroir); });
            if (!tableMiroirs->GetArticleExistant(miroir)->Contenu().Traite)
                c::Essayer([&] { miroirs->ModifierTraite(miroir, true); });
        }
        if (const uint32_t l = c::LienMatiereSansMiroir(ABase, numero)) c::Essayer([&] { liens->Supprimer(l); });
    }
    for (const uint32_t miroir : tableMiroirs->NumerosParEtablissement(etablissement)) {
        const TypeMatiereGEP m = tableMiroirs->GetArticleExistant(miroir)->Contenu();
        if (m.Traite) continue;
        const String libelle = m.Libelle.empty() ? m.LibelleLong : m.Libelle;
        uint32_t matiere = 0;
        try {
            matieres->Creer(libelle, m.Code, 0, CouleurMatiereImportee, false, true, matiere);
        } catch (const Exception&) {
            matiere = ABase->XiMatiere()->ChercherParLibelleEtCode(libelle, m.Code);
            if (matiere == 0 || tableLiens->MatiereGEPDEtablissement(matiere, etablissement) != 0) continue;
        }
        c::Essayer([&] {
            lier(matiere, miroir);
            miroirs->ModifierTraite(miroir, true);
        });
    }
}

void CorrespondancesClasses(TBaseXiBrv* ABase) {
    namespace c = correspondances_gep;
    IListeServicesInvocables* liste = ABase->ListeServices();
    ComPtr<IServiceClasse> classes = ServiceDeListe<IServiceClasse>(liste);
    ComPtr<IServicePartieDeClasse> parties = ServiceDeListe<IServicePartieDeClasse>(liste);
    ComPtr<IServiceDivisionGEP> divisions = ServiceDeListe<IServiceDivisionGEP>(liste);
    if (!classes || !parties || !divisions) return;
    TRecuperationGEP& recuperation = RecuperationGEP();
    const uint32_t selectionne = GetEtablissementATraiter();
    const auto aTraiter = [&](uint32_t AEtablissement) {
        return recuperation.EtablissementATraiter(ABase, AEtablissement, selectionne);
    };
    TXiDivisionGEP* tableDivisions = ABase->XiDivisionGEP();
    TXiClasse* tableClasses = ABase->XiClasse();
    std::vector<uint32_t> miroirs;
    for (TParcoursIndex<TypeDivisionGEP> p = tableDivisions->GetEnumerator(); p.Suivant();)
        if (aTraiter(p.Article().NumeroEtablissementBase)) miroirs.push_back(p.Numero());
    if (!miroirs.empty()) c::Essayer([&] { divisions->ModifierTraiteTableau(miroirs, false, OOT_ContinuerSiErreur); });
    const auto marquer = [&](uint32_t ADivision) { c::Essayer([&] { divisions->ModifierTraite(ADivision, true); }); };

    for (const uint32_t numero : c::Numeros<TypeClasse>(tableClasses)) {
        if (numero == tableClasses->NumeroClasseVide()) continue;
        const TypeClasse classe = tableClasses->GetArticleExistant(numero)->Contenu();
        if (!aTraiter(classe.NumeroEtablissementBase)) continue;
        uint32_t division = 0;
        if (!classe.NomDivisionGEP.empty())
            division = tableDivisions->ChercherParEtablissementPartieEtNom(classe.NumeroEtablissementBase, false,
                                                                          classe.NomDivisionGEP);
        else if (tableClasses->ChercherParNomDivisionGEP(classe.Nom) == 0)
            division = tableDivisions->ChercherParEtablissementPartieEtNom(classe.NumeroEtablissementBase, false,
                                                                          classe.Nom);
        if (division != 0) {
            if (division != classe.NumeroDivisionGEP ||
                classe.NomDivisionGEP != tableDivisions->GetArticleExistant(division)->Contenu().Nom)
                c::Essayer([&] { classes->ModifierDivisionGEP(numero, division, true); });
            marquer(division);
        } else if (classe.NumeroDivisionGEP != 0) {
            c::Essayer([&] { classes->ModifierDivisionGEP(numero, 0, false); });
        }
    }
    TXiPartieDeClasse* tableParties = ABase->XiPartieDeClasse();
    for (const uint32_t numero : c::Numeros<TypePartieDeClasse>(tableParties)) {
        if (numero == tableParties->NumeroPartieVide()) continue;
        const TypePartieDeClasse partie = tableParties->GetArticleExistant(numero)->Contenu();
        TypeClasse classe;
        if (!tableClasses->TryLireArticle(partie.NumeroClasse, classe) || !aTraiter(classe.NumeroEtablissementBase))
            continue;
        const uint32_t division =
            partie.NomDivisionGEP.empty()
                ? 0
                : tableDivisions->ChercherParEtablissementPartieEtNom(classe.NumeroEtablissementBase, true,
                                                                     partie.NomDivisionGEP);
        if (division != 0) {
            if (division != partie.NumeroDivisionGEP) c::Essayer([&] { parties->ModifierDivisionGEP(numero, division, true); });
            marquer(division);
        } else if (partie.NumeroDivisionGEP != 0) {
            c::Essayer([&] { parties->ModifierDivisionGEP(numero, 0, false); });
        }
    }
    recuperation.NombreClassesSansCorrespondant = 0;
    for (const uint32_t numero : miroirs) {
        const TypeDivisionGEP division = tableDivisions->GetArticleExistant(numero)->Contenu();
        if (division.Traite) continue;
        const uint32_t classe = tableClasses->ChercherParNom(division.Nom);
        if (classe != 0 && tableClasses->GetArticleExistant(classe)->Contenu().NumeroDivisionGEP == 0) {
            c::Essayer([&] { classes->ModifierDivisionGEP(classe, numero, true); });
            marquer(numero);
        } else if (!division.Partie) {
            ++recuperation.NombreClassesSansCorrespondant;
        }
    }
}

void CorrespondanceGroupe(TBaseXiBrv* ABase, uint32_t AGroupe) {
    namespace c = correspondances_gep;
    IListeServicesInvocables* liste = ABase->ListeServices();
    ComPtr<IServiceGroupe> groupes = ServiceDeListe<IServiceGroupe>(liste);
    ComPtr<IServicePartieDeClasse> parties = ServiceDeListe<IServicePartieDeClasse>(liste);
    ComPtr<IServiceGroupeGEP> miroirs = ServiceDeListe<IServiceGroupeGEP>(liste);
    TypeGroupe groupe;
    if (!groupes || !parties || !miroirs || !ABase->XiGroupe()->TryLireArticle(AGroupe, groupe) ||
        groupe.NomGroupeGEP.empty())
        return;
    uint32_t retenu = 0;
    TRequetesStructuresGEP::TypeCorrespondancePartiesDivisions paires;
    for (const uint32_t etablissement : c::EtablissementsATraiter(ABase)) {
        const uint32_t miroir = ABase->XiGroupeGEP()->ChercherParEtablissementEtNom(etablissement, groupe.NomGroupeGEP);
        TRequetesStructuresGEP::TypeCorrespondancePartiesDivisions p;
        if (miroir != 0 && ABase->RequetesStructuresGEP()->GroupeConformeAuGroupeGEP(AGroupe, miroir, p)) {
            retenu = miroir;
            paires = p;
        }
    }
    if (retenu == 0) {
        if (groupe.NumeroGroupeGEP != 0) c::Essayer([&] { groupes->ModifierGroupeGEP(AGroupe, 0); });
        return;
    }
    for (const auto& paire : paires) {
        const uint32_t partie = paire.first, division = paire.second;
        if (ABase->XiPartieDeClasse()->GetArticleExistant(partie)->Contenu().NumeroDivisionGEP != division)
            c::Essayer([&] { parties->ModifierDivisionGEP(partie, division, true); });
    }
    if (groupe.NumeroGroupeGEP != retenu) c::Essayer([&] { groupes->ModifierGroupeGEP(AGroupe, retenu); });
    if (!ABase->XiGroupeGEP()->GetArticleExistant(retenu)->Contenu().Traite)
        c::Essayer([&] { miroirs->ModifierTraite(retenu, true); });
}

void ModalitesDElectionDesCours(TBaseXiBrv* ABase) {
    namespace c = correspondances_gep;
    if (ABase->XiRelationMatiereMEFGEP()->NombreArticles() == 0) return;
    ComPtr<IServiceCours> service = ABase->GetService<IServiceCours>();
    if (!service) return;
    const uint32_t etablissement = GetEtablissementATraiter();
    TXiRelationCoursRessource* ressources = ABase->XiRelationCoursRessource();
    for (const uint32_t numero : c::Numeros<TypeCours>(ABase->XiCours())) {
        const TypeCours cours = ABase->XiCours()->GetArticleExistant(numero)->Contenu();
        if (cours.StatutCours != EnseignementNormal || cours.Parente == CoursPere) continue;
        const uint32_t matiereGEP =
            ABase->XiRelationMatiereMatiereGEP()->MatiereGEPDEtablissement(cours.NumeroMatiere, etablissement);
        if (matiereGEP == 0) continue;
        TypeEnsembleCardinal classes = ressources->EnsembleRessourcesDuCoursParGenre(numero, Classe);
        for (const uint32_t partie : ressources->EnsembleRessourcesDuCoursParGenre(numero, PartieDivision).GetItems())
            classes.Add(ABase->XiPartieDeClasse()->GetNumeroClasse(partie));
        std::set<TypeModaliteDElection> communes, toutes;
        bool premiere = true;
        for (const uint32_t numeroClasse : classes.GetItems()) {
            TypeClasse classe;
            if (!ABase->XiClasse()->TryLireArticle(numeroClasse, classe) || classe.NumeroDivisionGEP == 0) continue;
            std::set<TypeModaliteDElection> modalites;
            for (const uint32_t mef : ABase->XiRelationDivisionMEFGEP()->MEFsDeDivision(classe.NumeroDivisionGEP))
                for (const uint32_t r : ABase->XiRelationMatiereMEFGEP()->NumerosMEFDeMatiereGEP(matiereGEP)) {
                    const TypeRelationMatiereMEFGEP& relation =
                        ABase->XiRelationMatiereMEFGEP()->GetArticleExistant(r)->Contenu();
                    if (relation.NumeroMEFGEP == mef) modalites.insert(relation.ModaliteDElection);
                }
            toutes.insert(modalites.begin(), modalites.end());
            if (premiere) {
                communes = modalites;
                premiere = false;
            } else {
                std::erase_if(communes, [&](TypeModaliteDElection m) { return modalites.count(m) == 0; });
            }
        }
        const std::set<TypeModaliteDElection>& candidates = communes.empty() ? toutes : communes;
        TypeModaliteDElection modalite = cours.ModaliteDElection;
        if (!candidates.empty() && candidates.count(modalite) == 0) modalite = *candidates.begin();
        c::Essayer([&] { service->ModifierMatiereCours(numero, cours.NumeroMatiere, modalite); });
        MettreAJourValeursTriCours(ABase, numero, cTriCours1 | cTriCours2);
    }
}

void EtablirCorrespondances(TBaseXiBrv* ABase, bool ASansPatience) {
    const auto passes = [ABase] {
        const TRecuperationGEP& recuperation = RecuperationGEP();
        const int32_t semaines = ABase->ParametresAnnee()->NombreSemaines();
        CorrespondancesDisciplines(ABase);
        CorrespondancesMEF(ABase);
        CorrespondancesModalites(ABase);
        if ((recuperation.Mode * MasqueFichiersEleves).Empty()) CorrespondancesProfesseurs(ABase);
        CorrespondancesMatieres(ABase);
        CorrespondancesClasses(ABase);
        for (const uint32_t groupe : correspondances_gep::Numeros<TypeGroupe>(ABase->XiGroupe()))
            CorrespondanceGroupe(ABase, groupe);
        ModalitesDElectionDesCours(ABase);
        if (recuperation.Mode == TypeModesRecuperationGEP{MRG_EtablirCorrespondances}) {
            ComPtr<IErreur> erreur;
            TVerificateurCours::VerifierPrecisionDeGroupeSiUnSeulProfesseur(ABase, erreur);
        }
        if (ABase->ParametresAnnee()->NombreSemaines() != semaines)
            if (ComPtr<IServiceParametresAnnee> annee = ServiceDeListe<IServiceParametresAnnee>(ABase->ListeServices()))
                correspondances_gep::Essayer([&] { annee->ModifierNombreSemaines(uint32_t(semaines)); });
    };
    if (ASansPatience) {
        passes();
        return;
    }
    ExecuterAvecPatience(u"Correspondance en cours ...", passes);
    // The lists shown name the links just changed.
    if (ComPtr<IMoteurAffichage> moteur = GetMoteurAffichage()) {
        moteur->RechargerAffichageCourant();
        moteur->RafraichirComposition(false, false);
    }
}
