#include "services/meetings/ServiceRencontre.h"

#include "declarations/studentlife/ServiceRelationRencontreMatiere.h"
#include "declarations/studentlife/ServicesSessionsRencontre.h"
#include "engine/meetings/I_CalculateurRencontres.h"
#include "foundation/rtl/Format.h"
#include "queries/eleves/RequetesEquipePedagogique.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/viescolaire/RequetesRencontres.h"
#include "services/meetings/InternesServiceRencontre.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/meetings/TableBrv_DisponibiliteRencontre.h"
#include "tables/meetings/TableBrv_RelationClasseSessionRencontre.h"
#include "tables/meetings/TableBrv_RelationRencontreMatiere.h"
#include "tables/meetings/TableBrv_RelationRencontreResponsable.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

TLX_CLASS_IMPL(TServiceRencontre)

namespace {

constexpr int32_t TypesDeClientRencontre = 10;
constexpr uint32_t DureeRencontreMin = 3, DureeRencontreMax = 30;

bool RencontreEstPlacee(const TypeRencontre& ARencontre) {
    return ARencontre.Etat == Impose || ARencontre.Etat == Pose;
}

// Whether the meeting at APlace covers a minute at which its session, its teacher or one of its
// guardians is unavailable, read from their records whatever the session's hours.
bool MinutesIndisponiblesRencontre(TBaseXiBrv* ABase, uint32_t ARencontre, const TypeRencontre& ALigne,
                                   uint32_t APlace) {
    TXiDisponibiliteRencontre* dispos = ABase->XiDisponibiliteRencontre();
    const uint32_t session = ALigne.NumeroSessionRencontre;
    std::vector<uint32_t> records{dispos->DisponibiliteDe(session, GR_Session, session),
                                  dispos->DisponibiliteDe(session, GR_Professeur, ALigne.NumeroProfesseur)};
    for (uint32_t g : ABase->XiRelationRencontreResponsable()->ResponsablesDeLaRencontre(ARencontre))
        records.push_back(dispos->DisponibiliteDe(session, GR_Responsable, g));
    for (uint32_t d : records) {
        if (d == 0) continue;
        const TypeDisponibiliteRencontre& minutes = dispos->GetArticleExistant(d)->Contenu();
        for (uint64_t p = APlace; p < uint64_t(APlace) + ALigne.Duree && p < NombrePlacesIndisponibiliteRencontre; ++p)
            if (EstIndisponible(minutes.Indisponibilites, uint32_t(p))) return true;
    }
    return false;
}

} // namespace

void TServiceRencontre::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRencontre* r = b->XiRencontre();
    TXiSessionRencontre* s = b->XiSessionRencontre();
    EnregistrerService(IServiceRencontre::Declaration(), TypesDeClientRencontre,
                       ParametresArticlesParNom(IServiceRencontre::Declaration(),
                                                {{u"ANumeroCree", r},
                                                 {u"ANumeroSessionRencontre", s},
                                                 {u"ANumeroSession", s},
                                                 {u"ANumeroEleve", b->XiEleve()},
                                                 {u"ANumeroProfesseur", b->XiProfesseur()},
                                                 {u"ANumeroRencontreSrc", r},
                                                 {u"ANumeroRencontre", r},
                                                 {u"ATableauRencontres", r},
                                                 {u"ATableauRencontre", r},
                                                 {u"ANumeroMatiere", b->XiMatiere()},
                                                 {u"ANumeroMatiereUtilisateur", b->XiMatiere()},
                                                 {u"AMatieresUtilisateurs", b->XiMatiere()},
                                                 {u"AMatieresUtilisateur", b->XiMatiere()},
                                                 {u"AMatieresUtilisateursAConserver", b->XiMatiere()},
                                                 {u"ANumeroAncienResponsable", b->XiResponsable()},
                                                 {u"ANumeroNouveauResponsable", b->XiResponsable()},
                                                 {u"ANumeroResponsable", b->XiResponsable()},
                                                 {u"ANumeroClasse", b->XiClasse()}},
                                                {{u"ARencontre", r}}));
}

ComPtr<IResultat> TServiceRencontre::Tableau(std::span<const uint32_t> ANumeros, bool ASuppression,
                                             TypeOptionOperationTableau AOption,
                                             const std::function<void(uint32_t)>& AOperation) {
    if (AOption > OOT_ContinuerSiErreurRetourSucces) LeverContexteIncorrect();
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiRencontre(), ASuppression, ANumeros, AOption, CT_ToutesExceptions, AOperation);
    });
    return r;
}

void TServiceRencontre::Deposer(uint32_t ANumeroRencontre) {
    if (ComPtr<ICalculateurRencontres> c = GetCalculateurRencontres()) c->DeposerRencontre(Base(), ANumeroRencontre, true);
}

bool TServiceRencontre::EnConflitPourResponsable(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable) {
    ComPtr<ICalculateurRencontres> c = GetCalculateurRencontres();
    return c && c->ResponsableGeneRencontre(Base(), ANumeroRencontre, ANumeroResponsable);
}

// Creation ---------------------------------------------------------------------------------------

void TServiceRencontre::CreerSurModele(TypeRencontre& ARencontre, uint32_t& ANumeroCree) {
    TServiceBrivel::VerifierEnumeration(ARencontre.Etat, APoser);
    TServiceBrivel::VerifierEnumeration(ARencontre.VoeuEleve, PasRencontre);
    TServiceBrivel::VerifierEnumeration(ARencontre.VoeuProfesseur, PasRencontre);
    ANumeroCree = Base()->XiRencontre()->CreerArticle(ARencontre);
}

void TServiceRencontre::Creer(uint32_t ANumeroSessionRencontre, uint32_t ANumeroEleve, uint32_t ANumeroProfesseur,
                              uint32_t& ANumeroCree) {
    TXiRencontre* t = Base()->XiRencontre();
    TypeRencontre r{};
    t->RemplirArticleDefaut(r);
    r.NumeroSessionRencontre = ANumeroSessionRencontre;
    r.NumeroEleve = ANumeroEleve;
    r.NumeroProfesseur = ANumeroProfesseur;
    TypeSessionRencontre s;
    Base()->XiSessionRencontre()->LireArticle(ANumeroSessionRencontre, s);
    r.Duree = s.DureeRencontreParDefaut;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceRencontre::Dupliquer(uint32_t ANumeroRencontreSrc, uint32_t& ANumeroCree) {
    EnTransaction([&] {
        TXiRencontre* t = Base()->XiRencontre();
        TypeRencontre r;
        t->LireArticle(ANumeroRencontreSrc, r);
        r.Place = PlaceRencontreNonPlacee;
        r.MeilleurePlace = PlaceRencontreNonPlacee;
        r.Etat = APoser;
        ANumeroCree = t->CreerArticle(r);
        const std::vector<uint32_t> liens =
            Base()->XiRelationRencontreMatiere()->NumerosRelationsDeRencontre(ANumeroRencontreSrc);
        if (liens.empty()) return;
        ComPtr<IServiceRelationRencontreMatiere> matieres = Fournisseur<IServiceRelationRencontreMatiere>();
        for (uint32_t l : liens) matieres->Dupliquer(l, ANumeroCree);
    });
}

// Plain setters ----------------------------------------------------------------------------------

void TServiceRencontre::ModifierPlace(uint32_t ANumeroRencontre, uint32_t APlace) {
    ModifierLigneLue<TypeRencontre>(Base()->XiRencontre(), ANumeroRencontre, [&](TypeRencontre& r) { r.Place = APlace; });
}

void TServiceRencontre::ModifierDuree(uint32_t ANumeroRencontre, uint32_t ADuree) {
    if (ADuree < DureeRencontreMin || ADuree > DureeRencontreMax) return;
    ModifierLigneLue<TypeRencontre>(Base()->XiRencontre(), ANumeroRencontre, [&](TypeRencontre& r) { r.Duree = ADuree; });
}

ComPtr<IResultat> TServiceRencontre::ModifierDureeTableau(std::span<const uint32_t> ATableauRencontres, uint32_t ADuree,
                                                          TypeOptionOperationTableau AOption) {
    return Tableau(ATableauRencontres, false, AOption, [&](uint32_t n) { ModifierDuree(n, ADuree); });
}

void TServiceRencontre::ModifierMeilleurePlace(uint32_t ANumeroRencontre, uint32_t AMeilleurePlace) {
    ModifierLigneLue<TypeRencontre>(Base()->XiRencontre(), ANumeroRencontre,
                                    [&](TypeRencontre& r) { r.MeilleurePlace = AMeilleurePlace; });
}

void TServiceRencontre::ModifierNonUrgence(uint32_t ANumeroRencontre, int32_t ANonUrgence) {
    ModifierLigneLue<TypeRencontre>(Base()->XiRencontre(), ANumeroRencontre,
                                    [&](TypeRencontre& r) { r.NonUrgence = ANonUrgence; });
}

void TServiceRencontre::ModifierEtat(uint32_t ANumeroRencontre, TypeEtatCours AEtat) {
    TServiceBrivel::VerifierEnumeration(AEtat, APoser);
    ModifierLigneLue<TypeRencontre>(Base()->XiRencontre(), ANumeroRencontre, [&](TypeRencontre& r) { r.Etat = AEtat; });
}

ComPtr<IResultat> TServiceRencontre::ModifierEtatTableau(std::span<const uint32_t> ATableauRencontres,
                                                         TypeEtatCours AEtat, TypeOptionOperationTableau AOption) {
    TServiceBrivel::VerifierEnumeration(AEtat, APoser);
    return Tableau(ATableauRencontres, false, AOption, [&](uint32_t n) { ModifierEtat(n, AEtat); });
}

void TServiceRencontre::ModifierEstIndispensable(uint32_t ANumeroRencontre, bool AEstIndispensable) {
    ModifierLigneLue<TypeRencontre>(Base()->XiRencontre(), ANumeroRencontre,
                                    [&](TypeRencontre& r) { r.EstIndispensable = AEstIndispensable; });
}

void TServiceRencontre::ModifierCreationManuelle(uint32_t ANumeroRencontre, bool ACreationManuelle) {
    ModifierLigneLue<TypeRencontre>(Base()->XiRencontre(), ANumeroRencontre,
                                    [&](TypeRencontre& r) { r.CreationManuelle = ACreationManuelle; });
}

// Wishes -----------------------------------------------------------------------------------------

void TServiceRencontre::ModifierVoeu(uint32_t ANumeroRencontre, TypeVoeuRencontre AVoeu, bool ADeLEleve) {
    TServiceBrivel::VerifierEnumeration(AVoeu, PasRencontre);
    EnTransaction([&] {
        TXiRencontre* t = Base()->XiRencontre();
        TypeRencontre r;
        t->LireArticle(ANumeroRencontre, r);
        (ADeLEleve ? r.VoeuEleve : r.VoeuProfesseur) = AVoeu;
        t->ModifierArticle(ANumeroRencontre, r);
        const bool indispensable = !(r.VoeuEleve == PasRencontre || r.VoeuProfesseur == PasRencontre ||
                                     (r.VoeuEleve == Facultatif && r.VoeuProfesseur == Facultatif));
        ModifierEstIndispensable(ANumeroRencontre, indispensable);
        if (!indispensable && RencontreEstPlacee(r)) Deposer(ANumeroRencontre);
    });
}

void TServiceRencontre::ModifierVoeuEleve(uint32_t ANumeroRencontre, TypeVoeuRencontre AVoeuEleve) {
    ModifierVoeu(ANumeroRencontre, AVoeuEleve, true);
}

ComPtr<IResultat> TServiceRencontre::ModifierVoeuEleveTableau(std::span<const uint32_t> ATableauRencontres,
                                                              TypeVoeuRencontre AVoeuEleve,
                                                              TypeOptionOperationTableau AOption) {
    TServiceBrivel::VerifierEnumeration(AVoeuEleve, PasRencontre);
    return Tableau(ATableauRencontres, false, AOption, [&](uint32_t n) { ModifierVoeuEleve(n, AVoeuEleve); });
}

void TServiceRencontre::ModifierVoeuProfesseur(uint32_t ANumeroRencontre, TypeVoeuRencontre AVoeuProfesseur) {
    ModifierVoeu(ANumeroRencontre, AVoeuProfesseur, false);
}

ComPtr<IResultat> TServiceRencontre::ModifierVoeuProfesseurTableau(std::span<const uint32_t> ATableauRencontres,
                                                                   TypeVoeuRencontre AVoeuProfesseur,
                                                                   TypeOptionOperationTableau AOption) {
    TServiceBrivel::VerifierEnumeration(AVoeuProfesseur, PasRencontre);
    return Tableau(ATableauRencontres, false, AOption,
                   [&](uint32_t n) { ModifierVoeuProfesseur(n, AVoeuProfesseur); });
}

// Subjects ---------------------------------------------------------------------------------------

void TServiceRencontre::ModifierMatiere(uint32_t ANumeroRencontre, uint32_t ANumeroMatiere) {
    TBaseXiBrv* b = Base();
    b->XiRencontre()->VerifierArticle(ANumeroRencontre, false);
    b->XiMatiere()->VerifierArticle(ANumeroMatiere, true);
    EnTransaction([&] {
        SupprimerParLeurService<IServiceRelationRencontreMatiere>(
            *this, b->XiRelationRencontreMatiere()->NumerosRelationsDeRencontre(ANumeroRencontre));
        if (ANumeroMatiere == 0) return;
        uint32_t lien = 0;
        Fournisseur<IServiceRelationRencontreMatiere>()->Creer(ANumeroRencontre, ANumeroMatiere, lien);
    });
}

ComPtr<IResultat> TServiceRencontre::ModifierMatiereTableau(std::span<const uint32_t> ATableauRencontres,
                                                            uint32_t ANumeroMatiere,
                                                            TypeOptionOperationTableau AOption) {
    return Tableau(ATableauRencontres, false, AOption, [&](uint32_t n) { ModifierMatiere(n, ANumeroMatiere); });
}

void TServiceRencontre::AppliquerMatiereUtilisateur(uint32_t ANumeroRencontre, uint32_t AMatiere) {
    TXiRelationRencontreMatiere* liens = Base()->XiRelationRencontreMatiere();
    ComPtr<IServiceRelationRencontreMatiere> service = Fournisseur<IServiceRelationRencontreMatiere>();
    if (AMatiere != 0 && liens->NumerosRelationsDeRencontre(ANumeroRencontre).empty()) {
        uint32_t lien = 0;
        service->Creer(ANumeroRencontre, 0, lien);
    }
    const std::vector<uint32_t> tous = liens->NumerosRelationsDeRencontre(ANumeroRencontre);
    if (!tous.empty()) service->ModifierMatiereUtilisateurTableau(tous, AMatiere, OOT_AnnulerSiErreur);
    if (AMatiere == 0)
        SupprimerParLeurService<IServiceRelationRencontreMatiere>(*this,
                                                                 liens->RelationsSansMatiereDeRencontre(ANumeroRencontre));
}

void TServiceRencontre::ModifierMatiereUtilisateur(uint32_t ANumeroRencontre, uint32_t ANumeroMatiereUtilisateur) {
    TBaseXiBrv* b = Base();
    b->XiRencontre()->VerifierArticle(ANumeroRencontre, false);
    const uint32_t matiere =
        ANumeroMatiereUtilisateur == b->XiMatiere()->NumeroMatiereVide() ? 0 : ANumeroMatiereUtilisateur;
    EnTransaction([&] { AppliquerMatiereUtilisateur(ANumeroRencontre, matiere); });
}

ComPtr<IResultat> TServiceRencontre::ModifierMatiereUtilisateurTableau(std::span<const uint32_t> ATableauRencontres,
                                                                       uint32_t ANumeroMatiereUtilisateur,
                                                                       TypeOptionOperationTableau AOption) {
    return Tableau(ATableauRencontres, false, AOption,
                   [&](uint32_t n) { ModifierMatiereUtilisateur(n, ANumeroMatiereUtilisateur); });
}

void TServiceRencontre::ModifierMatieresUtilisateur(uint32_t ANumeroRencontre,
                                                    std::span<const uint32_t> AMatieresUtilisateurs,
                                                    std::span<const uint32_t> AMatieresUtilisateursAConserver) {
    TBaseXiBrv* b = Base();
    VerifierModificationAutorisee(b->XiRencontre(), ANumeroRencontre);
    TXiRelationRencontreMatiere* liens = b->XiRelationRencontreMatiere();
    const uint32_t vide = b->XiMatiere()->NumeroMatiereVide();
    std::set<uint32_t> voulues(AMatieresUtilisateurs.begin(), AMatieresUtilisateurs.end());
    if (vide != 0 && voulues.count(vide)) {
        if (voulues.size() < 2) return ModifierMatiereUtilisateur(ANumeroRencontre, 0);
        voulues.erase(vide);
    }
    if (!AMatieresUtilisateursAConserver.empty()) {
        const std::set<uint32_t> aConserver(AMatieresUtilisateursAConserver.begin(),
                                            AMatieresUtilisateursAConserver.end());
        for (uint32_t n : liens->NumerosRelationsDeRencontre(ANumeroRencontre)) {
            const TypeRelationRencontreMatiere& l = liens->GetArticleExistant(n)->Contenu();
            const uint32_t affichee = l.NumeroMatiereUtilisateur != 0 && l.NumeroMatiereUtilisateur != vide
                                          ? l.NumeroMatiereUtilisateur
                                          : l.NumeroMatiere;
            if (affichee != 0 && aConserver.count(affichee)) voulues.insert(affichee);
        }
    }
    const std::vector<uint32_t> reelles = liens->NumerosMatieresDeRencontre(ANumeroRencontre);
    if (std::vector<uint32_t>(voulues.begin(), voulues.end()) == reelles)
        return ModifierMatiereUtilisateur(ANumeroRencontre, 0);
    EnTransaction([&] {
        ComPtr<IServiceRelationRencontreMatiere> service = Fournisseur<IServiceRelationRencontreMatiere>();
        std::vector<uint32_t> l = liens->NumerosRelationsDeRencontre(ANumeroRencontre);
        if (l.size() < voulues.size()) {
            for (size_t i = l.size(); i < voulues.size(); ++i) {
                uint32_t cree = 0;
                service->Creer(ANumeroRencontre, 0, cree);
            }
            l = liens->NumerosRelationsDeRencontre(ANumeroRencontre);
        } else if (l.size() > voulues.size()) {
            std::vector<uint32_t> sansMatiere;
            for (uint32_t n : l)
                if (liens->GetArticleExistant(n)->Contenu().NumeroMatiere == 0) sansMatiere.push_back(n);
            sansMatiere.resize(std::min(sansMatiere.size(), l.size() - voulues.size()));
            SupprimerParLeurService<IServiceRelationRencontreMatiere>(*this, sansMatiere);
            l = liens->NumerosRelationsDeRencontre(ANumeroRencontre);
        }
        auto v = voulues.begin();
        for (uint32_t n : l) service->ModifierMatiereUtilisateur(n, v != voulues.end() ? *v++ : vide);
    });
}

ComPtr<IResultat> TServiceRencontre::ModifierMatieresUtilisateurTableau(
    std::span<const uint32_t> ATableauRencontres, std::span<const uint32_t> AMatieresUtilisateur,
    std::span<const uint32_t> AMatieresUtilisateursAConserver, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauRencontres, false, AOption, [&](uint32_t n) {
        ModifierMatieresUtilisateur(n, AMatieresUtilisateur, AMatieresUtilisateursAConserver);
    });
}

// Guardians --------------------------------------------------------------------------------------

void TServiceRencontre::RemplacerResponsableAVenirDEleve(uint32_t ANumeroEleve, uint32_t ANumeroAncienResponsable,
                                                        uint32_t ANumeroNouveauResponsable) {
    TBaseXiBrv* b = Base();
    b->XiEleve()->VerifierArticle(ANumeroEleve, false);
    b->XiResponsable()->VerifierArticle(ANumeroAncienResponsable, false);
    b->XiResponsable()->VerifierArticle(ANumeroNouveauResponsable, false);
    const double aujourdhui = std::floor(double(Date()));
    EnTransaction([&] {
        TXiRelationRencontreResponsable* liens = b->XiRelationRencontreResponsable();
        TXiRencontre* rencontres = b->XiRencontre();
        TXiRelationRencontreMatiere* matieres = b->XiRelationRencontreMatiere();
        auto dejaAvecLeProfesseur = [&](uint32_t ARencontre) {
            const TypeRencontre& r = rencontres->GetArticleExistant(ARencontre)->Contenu();
            const std::vector<uint32_t> sujets = matieres->NumerosMatieresDeRencontre(ARencontre);
            for (uint32_t autre : rencontres->NumerosRencontresDeSessionEleveProfesseur(
                     r.NumeroSessionRencontre, ANumeroEleve, r.NumeroProfesseur))
                if (autre != ARencontre && liens->ExisteRelation(autre, ANumeroNouveauResponsable) &&
                    matieres->NumerosMatieresDeRencontre(autre) == sujets)
                    return true;
            return false;
        };
        for (uint32_t m : b->XiRencontre()->NumerosRencontresDeLEleve(ANumeroEleve)) {
            if (std::floor(double(b->XiRencontre()->JourDeLaRencontre(m))) <= aujourdhui) continue;
            const uint32_t lien = liens->ChercherRelation(m, ANumeroAncienResponsable);
            if (lien == 0) continue;
            // A joint meeting the new guardian already attends: the old one only leaves it (a
            // meeting names a guardian once).
            if (ANumeroNouveauResponsable != ANumeroAncienResponsable &&
                liens->ChercherRelation(m, ANumeroNouveauResponsable) != 0) {
                Fournisseur<IServiceRelationRencontreResponsable>()->Supprimer(lien);
                continue;
            }
            // The old guardian's own meeting, met apart, while the new one already has hers with
            // that teacher about the same subjects in that session: handed over, she would be met
            // twice.
            if (ANumeroNouveauResponsable != ANumeroAncienResponsable &&
                liens->ResponsablesDeLaRencontre(m).size() == 1 && dejaAvecLeProfesseur(m)) {
                Supprimer(m);
                continue;
            }
            Fournisseur<IServiceRelationRencontreResponsable>()->ModifierResponsable(lien, ANumeroNouveauResponsable);
            if (EnConflitPourResponsable(m, ANumeroNouveauResponsable)) Deposer(m);
        }
    });
}

void TServiceRencontre::SeparerResponsablesDElevePourSession(uint32_t ANumeroEleve, uint32_t ANumeroSession) {
    TBaseXiBrv* b = Base();
    b->XiEleve()->VerifierArticle(ANumeroEleve, false);
    b->XiSessionRencontre()->VerifierArticle(ANumeroSession, false);
    if (!b->RequetesRencontres()->RencontreAvecLesDeuxResponsables(ANumeroEleve, ANumeroSession)) return;
    const uint32_t r1 = b->XiRelationEleveResponsable()->ResponsableLegal1(ANumeroEleve);
    const uint32_t r2 = b->XiRelationEleveResponsable()->ResponsableLegal2(ANumeroEleve);
    EnTransaction([&] {
        TXiRelationRencontreResponsable* liens = b->XiRelationRencontreResponsable();
        TXiRencontre* rencontres = b->XiRencontre();
        TXiRelationRencontreMatiere* matieres = b->XiRelationRencontreMatiere();
        ComPtr<IServiceRelationRencontreResponsable> service = Fournisseur<IServiceRelationRencontreResponsable>();
        // Guardian 2's meetings of her own, each standing for at most one of guardian 1's.
        std::vector<uint32_t> propres2;
        for (uint32_t m : liens->RencontresDuResponsablePourEleveEnSession(r2, ANumeroEleve, ANumeroSession))
            if (liens->ResponsablesDeLaRencontre(m).size() == 1) propres2.push_back(m);
        // A meeting of guardian 1 alone, already matched by one of guardian 2's own with the same
        // teacher and subjects, is separate already: a copy would give her that meeting twice.
        auto dejaSeparee = [&](uint32_t AMeeting) {
            const TypeRencontre& r = rencontres->GetArticleExistant(AMeeting)->Contenu();
            const std::vector<uint32_t> sujets = matieres->NumerosMatieresDeRencontre(AMeeting);
            for (auto p = propres2.begin(); p != propres2.end(); ++p)
                if (rencontres->GetArticleExistant(*p)->Contenu().NumeroProfesseur == r.NumeroProfesseur &&
                    matieres->NumerosMatieresDeRencontre(*p) == sujets) {
                    propres2.erase(p);
                    return true;
                }
            return false;
        };
        for (uint32_t m : liens->RencontresDuResponsablePourEleveEnSession(r1, ANumeroEleve, ANumeroSession)) {
            const uint32_t lien2 = liens->ChercherRelation(m, r2);
            if (lien2 == 0 && dejaSeparee(m)) continue;
            if (lien2 != 0) service->Supprimer(lien2);
            uint32_t copie = 0, cree = 0;
            Dupliquer(m, copie);
            service->Creer(copie, r2, cree);
        }
    });
}

void TServiceRencontre::ReunirResponsablesDElevePourSession(uint32_t ANumeroEleve, uint32_t ANumeroSession) {
    TBaseXiBrv* b = Base();
    b->XiEleve()->VerifierArticle(ANumeroEleve, false);
    b->XiSessionRencontre()->VerifierArticle(ANumeroSession, false);
    uint32_t g1 = b->XiRelationEleveResponsable()->ResponsableLegal1(ANumeroEleve);
    uint32_t g2 = b->XiRelationEleveResponsable()->ResponsableLegal2(ANumeroEleve);
    if (g1 == 0 || g2 == 0) return;
    TXiRelationRencontreResponsable* liens = b->XiRelationRencontreResponsable();
    if (liens->RencontresDuResponsablePourEleveEnSession(g1, ANumeroEleve, ANumeroSession).empty()) std::swap(g1, g2);
    EnTransaction([&] {
        ComPtr<IServiceRelationRencontreResponsable> service = Fournisseur<IServiceRelationRencontreResponsable>();
        TXiRencontre* rencontres = b->XiRencontre();
        const std::vector<uint32_t> deG1 =
            liens->RencontresDuResponsablePourEleveEnSession(g1, ANumeroEleve, ANumeroSession);
        auto professeurMeteG1 = [&](uint32_t AProfesseur) {
            return std::ranges::any_of(deG1, [&](uint32_t m) {
                return rencontres->GetArticleExistant(m)->Contenu().NumeroProfesseur == AProfesseur;
            });
        };
        const std::vector<uint32_t> deG2 =
            liens->RencontresDuResponsablePourEleveEnSession(g2, ANumeroEleve, ANumeroSession);
        for (uint32_t m : deG2) {
            // Her only meeting with a teacher the other does not meet is kept, place and all, for
            // both guardians: deleted, it would be lost for both.
            const uint32_t professeur = rencontres->GetArticleExistant(m)->Contenu().NumeroProfesseur;
            if (!liens->ExisteRelation(m, g1) && !professeurMeteG1(professeur)) {
                uint32_t cree = 0;
                service->Creer(m, g1, cree);
                if (EnConflitPourResponsable(m, g1)) Deposer(m);
                continue;
            }
            SupprimerOuDetacherResponsable(m, g2);
        }
        for (uint32_t m : liens->RencontresDuResponsablePourEleveEnSession(g1, ANumeroEleve, ANumeroSession)) {
            if (!liens->ExisteRelation(m, g2)) {
                uint32_t cree = 0;
                service->Creer(m, g2, cree);
            }
            if (EnConflitPourResponsable(m, g2)) Deposer(m);
        }
    });
}

// Generation -------------------------------------------------------------------------------------

void TServiceRencontre::MAJDElevePourSession(uint32_t ANumeroEleve, uint32_t ANumeroSession,
                                             uint32_t AChoixResponsable) {
    Base()->XiEleve()->VerifierArticle(ANumeroEleve, false);
    EnTransaction([&] {
        TInternesServiceRencontre::CompleterRencontresDeElevePourSession(this, ANumeroSession, AChoixResponsable,
                                                                         ANumeroEleve);
    });
}

void TServiceRencontre::ViderRencontresDeClasse(uint32_t ANumeroClasse, uint32_t ANumeroSession) {
    TBaseXiBrv* b = Base();
    TRequetesRencontres* requetes = b->RequetesRencontres();
    TXiDisponibiliteRencontre* dispos = b->XiDisponibiliteRencontre();
    // A pupil who moved to another class of the session is met there: his meetings and his
    // guardians' records stay.
    std::set<uint32_t> ailleurs;
    for (uint32_t c : b->XiRelationClasseSessionRencontre()->ClassesDeLaSession(ANumeroSession))
        if (c != ANumeroClasse)
            for (uint32_t e : requetes->ElevesDeLaClassePourLaSession(c, ANumeroSession)) ailleurs.insert(e);
    for (uint32_t e : b->XiRelationRessourceEleve()->TousLesElevesDeLaRessource(ANumeroClasse, Classe)) {
        if (ailleurs.count(e)) continue;
        std::vector<uint32_t> aSupprimer;
        for (uint32_t g : b->XiRelationEleveResponsable()->NumerosResponsablesLegauxDeLEleve(e, 3)) {
            if (requetes->AutreEnfantAvecRencontreDansLaSession(g, e, ANumeroSession)) continue;
            for (uint32_t d : dispos->DisponibilitesDeLElement(g, GR_Responsable))
                if (dispos->GetArticleExistant(d)->Contenu().NumeroSessionRencontre == ANumeroSession)
                    aSupprimer.push_back(d);
        }
        SupprimerParLeurService<IServiceDisponibiliteRencontre>(*this, aSupprimer);
        const std::vector<uint32_t> rencontres = b->XiRencontre()->NumerosRencontresDeLEleveEnSession(e, ANumeroSession);
        if (!rencontres.empty()) SupprimerTableau(rencontres, OOT_AnnulerSiErreur);
    }
}

void TServiceRencontre::ActualiserDeClassePourSession(uint32_t ANumeroClasse, uint32_t ANumeroSession) {
    TBaseXiBrv* b = Base();
    b->XiClasse()->VerifierArticle(ANumeroClasse, false);
    b->XiSessionRencontre()->VerifierArticle(ANumeroSession, false);
    EnTransaction([&] {
        if (b->XiRelationClasseSessionRencontre()->ExisteRelation(ANumeroClasse, ANumeroSession))
            TInternesServiceRencontre::CompleterRencontresDeClassePourSession(this, ANumeroSession, ANumeroClasse);
        else
            ViderRencontresDeClasse(ANumeroClasse, ANumeroSession);
    });
}

void TServiceRencontre::SupprimerRencontresNonEnseignees(uint32_t ANumeroSession) {
    TBaseXiBrv* b = Base();
    TXiRencontre* t = b->XiRencontre();
    std::set<uint32_t> eleves;
    for (uint32_t m : t->NumerosRencontresDeLaSession(ANumeroSession))
        eleves.insert(t->GetArticleExistant(m)->Contenu().NumeroEleve);
    if (eleves.empty()) return;
    TypeSessionRencontre session;
    b->XiSessionRencontre()->LireArticle(ANumeroSession, session);
    TypeEnsembleStatut statuts;
    TypeCausesAnnulationCours causes;
    TInternesServiceRencontre::DeterminerStatutsCoursEtAnnulationsPrisEnCompte(session.AvecCoursExceptionnels,
                                                                               statuts, causes);
    const TypeDomaine semaines = TInternesServiceRencontre::DomaineDeSession(b, session);
    for (uint32_t e : eleves) {
        TypeEnsembleCardinal equipe;
        b->RequetesEquipePedagogique()->EquipePedagogiqueDeLEleve(e, semaines, false, false, 2, nullptr, statuts,
                                                                  causes, equipe);
        for (uint32_t m : t->NumerosRencontresDeLEleveEnSession(e, ANumeroSession)) {
            const TypeRencontre& r = t->GetArticleExistant(m)->Contenu();
            if (!equipe.Contains(r.NumeroProfesseur) && !r.CreationManuelle) Supprimer(m);
        }
    }
}

void TServiceRencontre::ActualiserDeSession(uint32_t ANumeroSession) {
    TBaseXiBrv* b = Base();
    b->XiSessionRencontre()->VerifierArticle(ANumeroSession, false);
    EnTransaction([&] {
        SupprimerRencontresNonEnseignees(ANumeroSession);
        for (uint32_t c : b->XiRelationClasseSessionRencontre()->ClassesDeLaSession(ANumeroSession))
            ActualiserDeClassePourSession(c, ANumeroSession);
    });
}

// Placement --------------------------------------------------------------------------------------

void TServiceRencontre::DepositionnerHorsSession(uint32_t ANumeroSession) {
    TBaseXiBrv* b = Base();
    TypeSessionRencontre s;
    b->XiSessionRencontre()->LireArticle(ANumeroSession, s);
    EnTransaction([&] {
        for (uint32_t m : b->XiRencontre()->NumerosRencontresDeLaSession(ANumeroSession))
            if (b->XiRencontre()->EstPlaceeHorsPlage(m, s.DebutSession, s.DebutSession + s.Duree)) Deposer(m);
    });
}

void TServiceRencontre::DepositionnerSession(uint32_t ANumeroSession) {
    TBaseXiBrv* b = Base();
    b->XiSessionRencontre()->VerifierArticle(ANumeroSession, false);
    EnTransaction([&] {
        for (uint32_t m : b->XiRencontre()->NumerosRencontresDeLaSession(ANumeroSession)) Deposer(m);
    });
}

void TServiceRencontre::RecalerPlaceApresModifDebutSession(uint32_t ANumeroSession, uint32_t ADebut) {
    TBaseXiBrv* b = Base();
    TypeSessionRencontre s;
    b->XiSessionRencontre()->LireArticle(ANumeroSession, s);
    const int64_t decalage = int64_t(ADebut) - int64_t(s.DebutSession);
    EnTransaction([&] {
        TXiRencontre* t = b->XiRencontre();
        ComPtr<ICalculateurRencontres> calculateur = GetCalculateurRencontres();
        for (uint32_t m : t->NumerosRencontresDeLaSession(ANumeroSession)) {
            const TypeRencontre r = t->GetArticleExistant(m)->Contenu();
            if (!RencontreEstPlacee(r) || r.Place >= PlaceRencontreNonPlacee) continue;
            const uint32_t place = uint32_t(std::llabs(int64_t(r.Place) + decalage));
            ModifierPlace(m, place);
            // The calculator reads the session's hours not yet moved, and its answer leaves the
            // session's own breaks aside: the new minutes are read from the records themselves.
            if (calculateur && (calculateur->IndisponibiliteALaPlace(b, m, place) || t->DepasseLHeure(m) ||
                                MinutesIndisponiblesRencontre(b, m, r, place)))
                calculateur->DeposerRencontre(b, m, true);
        }
    });
}

// Deletion ---------------------------------------------------------------------------------------

void TServiceRencontre::Supprimer(uint32_t ANumeroRencontre) {
    TBaseXiBrv* b = Base();
    b->XiRencontre()->VerifierArticle(ANumeroRencontre, false);
    EnTransaction([&] {
        SupprimerParLeurService<IServiceRelationRencontreResponsable>(
            *this, b->XiRelationRencontreResponsable()->NumerosRelationsDeLaRencontre(ANumeroRencontre));
        SupprimerParLeurService<IServiceRelationRencontreMatiere>(
            *this, b->XiRelationRencontreMatiere()->NumerosRelationsDeRencontre(ANumeroRencontre));
        // Its own unavailable minutes describe nothing else, and would refuse the deletion.
        SupprimerParLeurService<IServiceDisponibiliteRencontre>(
            *this, b->XiDisponibiliteRencontre()->DisponibilitesDeLElement(ANumeroRencontre, GR_Rencontre));
        b->XiRencontre()->Supprimer(ANumeroRencontre);
    });
}

void TServiceRencontre::SupprimerOuDetacherResponsable(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable) {
    TBaseXiBrv* b = Base();
    b->XiResponsable()->VerifierArticle(ANumeroResponsable, true);
    b->XiRencontre()->VerifierArticle(ANumeroRencontre, false);
    EnTransaction([&] {
        TXiRelationRencontreResponsable* liens = b->XiRelationRencontreResponsable();
        if (liens->NumerosRelationsDeLaRencontre(ANumeroRencontre).size() == 1) return Supprimer(ANumeroRencontre);
        if (const uint32_t lien = liens->ChercherRelation(ANumeroRencontre, ANumeroResponsable))
            Fournisseur<IServiceRelationRencontreResponsable>()->Supprimer(lien);
    });
}

ComPtr<IResultat> TServiceRencontre::SupprimerTableau(std::span<const uint32_t> ATableauRencontres,
                                                      TypeOptionOperationTableau AOption) {
    return Tableau(ATableauRencontres, true, AOption, [&](uint32_t n) { Supprimer(n); });
}

ComPtr<IResultat> TServiceRencontre::SupprimerOuDetacherResponsableTableau(std::span<const uint32_t> ATableauRencontre,
                                                                          uint32_t ANumeroResponsable,
                                                                          TypeOptionOperationTableau AOption) {
    return Tableau(ATableauRencontre, true, AOption,
                   [&](uint32_t n) { SupprimerOuDetacherResponsable(n, ANumeroResponsable); });
}
