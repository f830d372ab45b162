#include "engine/pupils/PartiesElevesEnCommun.h"

#include "data/valuetypes/ListeIntervalDateTime.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/classes/ServicesGroupes.h"
#include "engine/client/AppelsServices.h"
#include "engine/display/UtilitaireMoteurAffichage.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "engine/pupils/GestionEleve.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"

#include <memory>

template class TTableEnCommun<TypePartieEleveEnCommun, TClePartieEleveEnCommun>;
template class TTableEnCommun<TypeEleveEnCommun, TCleEleveEnCommun>;

namespace {

std::unique_ptr<TXiPartieEleveEnCommun> g_Parties;
std::unique_ptr<TXiEleveEnCommun> g_Eleves;
TProcedureFenetrePartiesElevesEnCommun g_Fenetre = nullptr;

// Open-ended memberships are taken whole.
constexpr TDateTime cDebutOuvert = 0;
constexpr TDateTime cFinOuverte = 9.223372036854775808E18;

std::vector<uint32_t> NumerosClassesParNom(TBaseXiBrv* ABase) {
    std::vector<uint32_t> n;
    ABase->XiClasse()->IndexNom->NumerosDansOrdre(n);
    return n;
}

bool EstTete(const TypePartieEleveEnCommun& R) {
    return R.NumeroPartie1 == 0 && R.NumeroPartie2 == 0;
}

// Saves the current rows of both tables and puts them back.
class TGardeCourants {
public:
    TGardeCourants() {
        if (g_Parties) g_Parties->Sauver();
        if (g_Eleves) g_Eleves->Sauver();
    }
    ~TGardeCourants() {
        if (g_Parties) g_Parties->Restaurer();
        if (g_Eleves) g_Eleves->Restaurer();
    }
    TGardeCourants(const TGardeCourants&) = delete;
    TGardeCourants& operator=(const TGardeCourants&) = delete;
};

bool ALieuEnCommun(uint32_t APaire) {
    if (!g_Eleves) return false;
    for (uint32_t n : g_Eleves->NumerosDeLaPartie(APaire)) {
        const TypeEleveEnCommun& e = g_Eleves->Lire(n);
        if (e.EtatCoches == cCocheDeuxParties && e.EtatCochesEdites == cCocheDeuxParties) return true;
    }
    return false;
}

uint32_t RestantsDeLaPaire(uint32_t APaire) {
    uint32_t n = 0;
    if (g_Eleves)
        for (uint32_t e : g_Eleves->NumerosDeLaPartie(APaire))
            if (g_Eleves->Lire(e).EtatCochesEdites == cCocheDeuxParties) ++n;
    return n;
}

} // namespace

// Tables -------------------------------------------------------------------------------------

template <class T, class TCle>
uint32_t TTableEnCommun<T, TCle>::Creer(const T& ARecord) {
    const TCle cle = TCle::De(ARecord);
    if (FIndex.contains(cle)) return 0;
    FArticles.push_back(ARecord);
    const uint32_t n = uint32_t(FArticles.size());
    FIndex.emplace(cle, n);
    FCourant = n;
    return n;
}

template <class T, class TCle>
void TTableEnCommun<T, TCle>::Modifier(uint32_t ANumero, const T& ARecord) {
    T& r = FArticles.at(ANumero - 1);
    const TCle avant = TCle::De(r), apres = TCle::De(ARecord);
    if (!(avant == apres)) {
        // A key held by another row is refused, as the unique index does.
        if (FIndex.contains(apres)) return;
        FIndex.erase(avant);
        FIndex.emplace(apres, ANumero);
    }
    r = ARecord;
}

template <class T, class TCle>
std::vector<uint32_t> TTableEnCommun<T, TCle>::NumerosDansOrdre() const {
    std::vector<uint32_t> r;
    r.reserve(FIndex.size());
    for (const auto& [cle, n] : FIndex) r.push_back(n);
    return r;
}

template <class T, class TCle>
bool TTableEnCommun<T, TCle>::Acceder(uint32_t ANumero) {
    if (ANumero == 0 || ANumero > FArticles.size()) return false;
    FCourant = ANumero;
    return true;
}

template <class T, class TCle>
void TTableEnCommun<T, TCle>::Restaurer() {
    if (FSauves.empty()) return;
    FCourant = FSauves.back();
    FSauves.pop_back();
}

std::vector<uint32_t> TXiEleveEnCommun::NumerosDeLaPartie(uint32_t ANumeroPartieEleve) const {
    std::vector<uint32_t> r;
    for (uint32_t n : NumerosDansOrdre())
        if (Lire(n).NumeroPartieEleve == ANumeroPartieEleve) r.push_back(n);
    return r;
}

void CreerTablesElevesEnCommun() {
    LibererTablesElevesEnCommun();
    g_Parties = std::make_unique<TXiPartieEleveEnCommun>();
    g_Eleves = std::make_unique<TXiEleveEnCommun>();
}

void LibererTablesElevesEnCommun() {
    g_Parties.reset();
    g_Eleves.reset();
}

TXiPartieEleveEnCommun* XiPartieEleveEnCommun() {
    return g_Parties.get();
}

TXiEleveEnCommun* XiEleveEnCommun() {
    return g_Eleves.get();
}

// Detection ----------------------------------------------------------------------------------

bool PartiesOntElevesEnCommun(uint32_t APartie1, uint32_t APartie2, TypeEnsembleCardinal& AEleves1,
                              TypeEnsembleCardinal& AEleves2) {
    AEleves1.Clear();
    AEleves2.Clear();
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return false;
    TXiPartieDeClasse* parties = base->XiPartieDeClasse();
    if (parties->PartitionEstGaev(APartie1) && parties->PartitionEstGaev(APartie2) &&
        parties->GetArticleExistant(APartie1)->Contenu().NumeroPartition ==
            parties->GetArticleExistant(APartie2)->Contenu().NumeroPartition)
        return false;
    TRequetesEleve* requetes = base->RequetesEleve();
    requetes->ElevesDeLaRessourceSurLAnnee(AEleves1, PartieDivision, APartie1, 0);
    requetes->ElevesDeLaRessourceSurLAnnee(AEleves2, PartieDivision, APartie2, 0);
    for (uint32_t e : AEleves1) {
        const TIntervalDatetimeDynArray i1 =
            requetes->PeriodesDeLEleveDansLaPartie(e, APartie1, cDebutOuvert, cFinOuverte, false);
        const TIntervalDatetimeDynArray i2 =
            requetes->PeriodesDeLEleveDansLaPartie(e, APartie2, cDebutOuvert, cFinOuverte, false);
        if (!IntersecterListesIntervalles(i1, i2).empty()) return true;
    }
    return false;
}

void DetecterPartiesSansLienDeLaClasse() {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base || !g_Parties) return;
    const uint32_t classe = base->XiClasse()->GestionCourant()->NumeroArticleCourant();
    if (classe == 0) return;
    TXiPartieDeClasse* parties = base->XiPartieDeClasse();
    const std::vector<uint32_t> liste = parties->NumerosPartiesDeLaClasse(classe);
    for (size_t i = 0; i < liste.size(); ++i)
        for (size_t j = i + 1; j < liste.size(); ++j) {
            const uint32_t p1 = liste[i], p2 = liste[j];
            TypeEnsembleCardinal s1, s2;
            if (base->XiRelationPartiesDeClasse()->ExisteRelation(p1, p2) || !PartiesOntElevesEnCommun(p1, p2, s1, s2))
                continue;
            TypePartieEleveEnCommun tete;
            tete.NumeroClasse = classe;
            g_Parties->Creer(tete); // a second heading of the class is refused
            TypePartieEleveEnCommun paire;
            paire.NumeroClasse = classe;
            paire.NumeroPartition1 = parties->GetArticleExistant(p1)->Contenu().NumeroPartition;
            paire.NumeroPartie1 = p1;
            paire.NumeroPartition2 = parties->GetArticleExistant(p2)->Contenu().NumeroPartition;
            paire.NumeroPartie2 = p2;
            paire.EtatDuLien = TypeEtatDuLien::Bonhomme;
            const uint32_t rangee = g_Parties->Creer(paire);
            if (!rangee) continue;
            for (uint32_t e : s1) g_Eleves->Creer({rangee, cCochePartie1, e, cCochePartie1});
            for (uint32_t e : s2) {
                bool dejaLa = false;
                for (uint32_t n : g_Eleves->NumerosDeLaPartie(rangee)) {
                    TypeEleveEnCommun r = g_Eleves->Lire(n);
                    if (r.NumeroEleve != e || r.EtatCoches != cCochePartie1) continue;
                    r.EtatCoches = cCocheDeuxParties;
                    r.EtatCochesEdites = cCocheDeuxParties;
                    g_Eleves->Modifier(n, r);
                    dejaLa = true;
                    break;
                }
                if (!dejaLa) g_Eleves->Creer({rangee, cCochePartie2, e, cCochePartie2});
            }
        }
}

void InstallerFenetrePartiesElevesEnCommun(TProcedureFenetrePartiesElevesEnCommun AProcedure) {
    g_Fenetre = AProcedure;
}

bool VerifierPartiesElevesEnCommun() {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return false;
    bool montree = false;
    CreerTablesElevesEnCommun();
    try {
        TSauvegardeCourant garde(base->XiClasse());
        for (uint32_t classe : NumerosClassesParNom(base)) {
            base->XiClasse()->GestionCourant()->Acceder(classe);
            DetecterPartiesSansLienDeLaClasse();
        }
        if (g_Parties->NombreArticles() >= 2 && g_Fenetre) {
            g_Parties->Acceder(g_Parties->NumerosDansOrdre().front());
            montree = g_Fenetre();
        }
    } catch (...) {
        LibererTablesElevesEnCommun();
        throw;
    }
    LibererTablesElevesEnCommun();
    return montree;
}

void RendreObligatoiresLiensElevesCommuns() {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return;
    TSauvegardeCourant classe(base->XiClasse()), eleve(base->XiEleve());
    EnTransactionUtilisateur([&] {
        for (uint32_t k : base->XiClasse()->TousLesNumeros()) {
            const std::vector<uint32_t> parties = base->XiPartieDeClasse()->NumerosPartiesDeLaClasse(k);
            for (size_t i = 0; i < parties.size(); ++i)
                for (size_t j = i + 1; j < parties.size(); ++j) {
                    TypeEnsembleCardinal s1, s2;
                    if (!base->XiRelationPartiesDeClasse()->ExisteRelation(parties[i], parties[j]) ||
                        !PartiesOntElevesEnCommun(parties[i], parties[j], s1, s2))
                        continue;
                    AppelerService(&IServiceGestionParties::RendreObligatoireOuPasLeLienEntreLesParties, parties[i],
                                   parties[j], true);
                }
        }
    });
}

void AppliquerLiensARetablir() {
    if (!g_Parties) return;
    TGardeCourants garde;
    for (uint32_t n : g_Parties->NumerosDansOrdre()) {
        const TypePartieEleveEnCommun paire = g_Parties->Lire(n);
        if (paire.EtatDuLien != TypeEtatDuLien::Lien) continue;
        TCardinalDynArray groupes, modifies, depositionnes;
        AppelerService(&IServiceIntegriteGestionParties::TesterLienParties, paire.NumeroPartie1, paire.NumeroPartie2,
                       groupes, modifies, depositionnes);
        EnregistrerGroupesModifies(groupes, paire.NumeroPartie2);
        EnregistrerCoursModifies(modifies, paire.NumeroPartie2);
        EnregistrerCoursDepositionnes(depositionnes, paire.NumeroPartie2);
        AppelerService(&IServiceGestionParties::LierLesParties, paire.NumeroPartie1, paire.NumeroPartie2, true, false, true);
        if (RestantsDeLaPaire(n) == 0)
            AppelerService(&IServiceGestionParties::RendreObligatoireOuPasLeLienEntreLesParties, paire.NumeroPartie1,
                           paire.NumeroPartie2, false);
    }
}

// The window's actions -----------------------------------------------------------------------

void BasculerCocheEleve(int32_t AColonne) {
    if (!g_Parties || !g_Eleves || g_Parties->NumeroCourant() == 0 || g_Eleves->NumeroCourant() == 0) return;
    const TypePartieEleveEnCommun courante = g_Parties->Lire(g_Parties->NumeroCourant());
    const uint32_t partie = AColonne == 1 ? courante.NumeroPartie1 : courante.NumeroPartie2;
    const uint32_t eleve = g_Eleves->Lire(g_Eleves->NumeroCourant()).NumeroEleve;
    TGardeCourants garde;
    for (uint32_t n : g_Eleves->NumerosDansOrdre()) {
        TypeEleveEnCommun e = g_Eleves->Lire(n);
        if (e.NumeroEleve != eleve) continue;
        TypePartieEleveEnCommun paire = g_Parties->Lire(e.NumeroPartieEleve);
        if (paire.NumeroClasse != courante.NumeroClasse || EstTete(paire)) continue;
        bool edite = false;
        for (auto [estLa, bit] : {std::pair{paire.NumeroPartie1 == partie, cCochePartie1},
                                  std::pair{paire.NumeroPartie2 == partie, cCochePartie2}}) {
            if (!estLa) continue;
            if (e.EtatCoches == cCocheDeuxParties) {
                e.EtatCochesEdites ^= bit;
                edite = true;
            } else {
                e.EtatCoches = TypeEtatCoche(e.EtatCoches ^ bit);
            }
            g_Eleves->Modifier(n, e);
        }
        if (!edite) continue;
        const bool enCommun = ALieuEnCommun(e.NumeroPartieEleve);
        if (paire.EtatDuLien == TypeEtatDuLien::Rien && enCommun) paire.EtatDuLien = TypeEtatDuLien::Bonhomme;
        else if (paire.EtatDuLien == TypeEtatDuLien::Bonhomme && !enCommun) paire.EtatDuLien = TypeEtatDuLien::Rien;
        g_Parties->Modifier(e.NumeroPartieEleve, paire);
    }
}

void BasculerLienARetablir() {
    if (!g_Parties || g_Parties->NumeroCourant() == 0) return;
    const uint32_t n = g_Parties->NumeroCourant();
    TypePartieEleveEnCommun paire = g_Parties->Lire(n);
    if (EstTete(paire)) return;
    if (paire.EtatDuLien == TypeEtatDuLien::Lien)
        paire.EtatDuLien = ALieuEnCommun(n) ? TypeEtatDuLien::Bonhomme : TypeEtatDuLien::Rien;
    else
        paire.EtatDuLien = TypeEtatDuLien::Lien;
    g_Parties->Modifier(n, paire);
}

void ValiderPartiesElevesEnCommun() {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base || !g_Parties || !g_Eleves) return;
    EnTransactionUtilisateur([&] {
        RendreObligatoiresLiensElevesCommuns();
        const TypeDomaine semaines = DomaineAffichage();
        for (uint32_t n : g_Eleves->NumerosDansOrdre()) {
            const TypeEleveEnCommun e = g_Eleves->Lire(n);
            if (e.EtatCoches != cCocheDeuxParties || e.EtatCochesEdites == cCocheDeuxParties) continue;
            const TypePartieEleveEnCommun paire = g_Parties->Lire(e.NumeroPartieEleve);
            for (auto [partie, bit] : {std::pair{paire.NumeroPartie1, cCochePartie1}, std::pair{paire.NumeroPartie2, cCochePartie2}})
                if (!(e.EtatCochesEdites & bit))
                    AppelerService(&IServiceGestionRessourcesDeleve::EnleverLEleveDeLaPartieSurLeDomaine, e.NumeroEleve,
                                   partie, semaines, false, false);
        }
        AppliquerLiensARetablir();
    });
}

bool PartieCouranteAElevesEnCommun() {
    return g_Parties && g_Parties->NumeroCourant() && ALieuEnCommun(g_Parties->NumeroCourant());
}

uint32_t NombreElevesEnCommunRestants() {
    return g_Parties && g_Parties->NumeroCourant() ? RestantsDeLaPaire(g_Parties->NumeroCourant()) : 0;
}

int32_t NombreElevesDeLaPartieCourante() {
    if (!g_Eleves || !g_Parties || g_Parties->NumeroCourant() == 0) return 0;
    return int32_t(g_Eleves->NumerosDeLaPartie(g_Parties->NumeroCourant()).size());
}

String TexteCompteElevesEnCommun() {
    return IntToStr(int64_t(NombreElevesEnCommunRestants())) + u"/" + IntToStr(int64_t(NombreElevesDeLaPartieCourante()));
}

void AccederEleveDeRang(int32_t ARang) {
    if (!g_Eleves || !g_Parties || ARang < 1) return;
    const std::vector<uint32_t> rangees = g_Eleves->NumerosDeLaPartie(g_Parties->NumeroCourant());
    if (size_t(ARang) <= rangees.size()) g_Eleves->Acceder(rangees[size_t(ARang) - 1]);
}

bool ExisteLienEnConflit() {
    if (!g_Parties) return false;
    for (uint32_t n : g_Parties->NumerosDansOrdre())
        if (g_Parties->Lire(n).EtatDuLien == TypeEtatDuLien::Bonhomme) return true;
    return false;
}

int32_t NombrePartiesEleveEnCommun() {
    return g_Parties ? g_Parties->NombreArticles() : 0;
}
