#include "engine/client/ServicesClient.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Site.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/meetings/UtilitaireExtraction.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/family/ServicesFamille.h"
#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "declarations/mirrors/ServicesGEP.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/references/ServicesReferences.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "declarations/studentlife/ServicesVieScolaire.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/text/Comparaisons.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/people/TableBrv_FonctionProf.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/people/TableBrv_Grade.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/people/TableBrv_Statut.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_CompagnieAssurance.h"
#include "tables/references/TableBrv_ModaliteAffectation.h"
#include "tables/references/TableBrv_ModaliteService.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_MotifDeSortie.h"
#include "tables/references/TableBrv_Mutuelle.h"
#include "tables/references/TableBrv_Provenance.h"
#include "tables/references/TableBrv_RaisonNonCotisationMutuelle.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_NatureSupport.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"

#include <algorithm>
#include <iterator>

TypeDomaine G_DomaineSemainesClient = CDomainePlein;
IChercheurRessourcesImport* G_ChercheurRessourcesImport = nullptr;
IConvertisseurVilleDepartement* G_ConvertisseurVilleDepartement = nullptr;

void DomaineSemainesClientSurPremiereSemaine() {
    DomaineSemainesClientSurSemaine(1);
}

void DomaineSemainesClientSurSemaine(uint32_t ASemaine) {
    G_DomaineSemainesClient = CDomaineVide;
    G_DomaineSemainesClient.AjouterSemaine(ASemaine);
}

void DomaineSemainesClientSurSemaineCourante() {
    if (TBaseXiBrv* base = BaseCouranteClient())
        DomaineSemainesClientSurSemaine(uint32_t(std::max(base->ParametresAnnee()->SemaineCourante(), 0)));
}

TBaseXiBrv* BaseCouranteClient() {
    return BaseXiMoteur();
}

IListeServicesInvocables* ListeServicesBaseCourante() {
    TBaseXiBrv* base = BaseCouranteClient();
    if (!base) throw Exception(u"Aucune base courante");
    if (!base->ListeServices()) throw Exception(u"Aucun service pour la base courante");
    return base->ListeServices();
}

namespace {

// Looks up, creates through the service only when missing, looks up again: ACree only for an
// article this call created and found. ACreer answers whether the service created something.
template <class FChercher, class FCreer>
uint32_t ChercherOuCreerAvec(bool& ACree, FChercher&& AChercher, FCreer&& ACreer) noexcept {
    ACree = false;
    try {
        if (uint32_t numero = AChercher()) return numero;
        if (!ACreer()) return 0;
        const uint32_t numero = AChercher();
        ACree = numero != 0;
        return numero;
    } catch (...) {
        return 0;
    }
}

// The article whose key fields (the record's other fields zero) are those given, in the index.
template <class X, class B, class T, class FCle>
uint32_t ChercherParCle(TIndexComparaison<T>* B::*AIndex, FCle&& ARemplirCle) {
    X* table = TableBaseCourante<X>();
    if (!table) return 0;
    T cle{};
    ARemplirCle(cle);
    return (table->*AIndex)->Chercher(cle);
}

// The article whose key text field (the record's other fields zero) holds the value as written
// or with the other apostrophe ("Chef d’entreprise" pasted, "Chef d'entreprise" typed): one
// name, never a second article.
template <class X, class B, class T>
uint32_t ChercherParLibelleApostrophes(TIndexComparaison<T>* B::*AIndex, String T::*AChamp, const String& AValeur) {
    for (const String& valeur : VariantesApostrophes(AValeur))
        if (const uint32_t numero = ChercherParCle<X>(AIndex, [&](T& c) { c.*AChamp = valeur; })) return numero;
    return 0;
}

// The first article a lookup finds under one of the name's apostrophe spellings.
template <class FChercher>
uint32_t ChercherSousVariantesApostrophes(const String& ANom, FChercher&& AChercher) {
    for (const String& nom : VariantesApostrophes(ANom))
        if (const uint32_t numero = AChercher(nom)) return numero;
    return 0;
}

// A find-or-create by one key field whose service creation takes that value alone.
template <class X, class B, class T, class I>
uint32_t ChercherOuCreerParLibelle(TIndexComparaison<T>* B::*AIndex, String T::*AChamp, const String& AValeur,
                                   void (I::*ACreer)(const String&, uint32_t&), bool& ACree) {
    auto chercher = [&] { return ChercherParLibelleApostrophes<X>(AIndex, AChamp, AValeur); };
    return ChercherOuCreerAvec(ACree, chercher, [&] { return CreerParService(ACreer, AValeur) != 0; });
}

template <class X, class T>
T LireOuVide(uint32_t ANumero) {
    T record{};
    if (X* table = TableBaseCourante<X>()) table->TryLireArticle(ANumero, record);
    return record;
}

} // namespace

// --- Service-call helpers ------------------------------------------------------------------

uint32_t CreerGroupe(const String& ANom, bool ACreeParTLX, bool AMAJAutoDepuisTLX) {
    return CreerParService(&IServiceGroupe::Creer, ANom, ACreeParTLX, AMAJAutoDepuisTLX);
}

bool SupprimerGroupes(std::span<const uint32_t> AGroupes) {
    return AppelerServiceTableau(&IServiceGroupe::SupprimerTableau, AGroupes);
}

bool ModifierContratGroupe(uint32_t AGroupe, uint32_t AContrat) {
    return AppelerService(&IServiceGroupe::ModifierContrat, AGroupe, AContrat);
}

bool ModifierContratGroupeCourant(uint32_t AContrat) {
    return AppelerServiceSurCourant<TXiGroupe>(&IServiceGroupe::ModifierContrat, AContrat);
}

uint32_t CreerPartieDeClasse(const String& ANom, uint32_t AClasse, uint32_t APartition, bool AOptionsCreerRelations) {
    return CreerParService(&IServicePartieDeClasse::Creer, ANom, AClasse, APartition, AOptionsCreerRelations);
}

bool SupprimerPartiesDeClasse(std::span<const uint32_t> AParties, bool AGestionParEleve) {
    return AppelerServiceTableau(&IServicePartieDeClasse::SupprimerTableau, AParties, AGestionParEleve);
}

uint32_t CreerPartition(const String& ANom, uint32_t AClasse, TypeGenreGenerationAutomatiquePartie AGeneration,
                        bool AGAEV) {
    return CreerParService(&IServicePartition::Creer, ANom, AClasse, AGeneration, AGAEV);
}

bool SupprimerPartitions(std::span<const uint32_t> APartitions, bool AGestionParEleve) {
    return AppelerServiceTableau(&IServicePartition::SupprimerTableau, APartitions, AGestionParEleve);
}

bool MettreAJourCouleurDeClasse(uint32_t AClasse) {
    return AppelerService(&IServicePartition::MettreAJourCouleurDeClasse, AClasse);
}

bool MarquerTousElevesGEPANePasTraiter() {
    AppelerService(&IServiceEleveGEP::MarquerTousANePasTraiter);
    return true;
}

uint32_t CreerClasse(const String& ANom) {
    return CreerParService(&IServiceClasse::Creer, ANom, false);
}

bool ModifierCalendrierPreferentielClasse(uint32_t AClasse, uint32_t ACalendrier) {
    return AppelerService(&IServiceClasse::ModifierCalendrierPreferentiel, AClasse, ACalendrier);
}

uint32_t CreerSalle(const String& ANom) {
    return CreerParService(&IServiceSalle::Creer, ANom);
}

bool ModifierNombreDOccurencesSalle(uint32_t ASalle, int32_t ANombre) {
    return AppelerService(&IServiceSalle::ModifierNombreDOccurences, ASalle, ANombre);
}

uint32_t CreerAlternance(TypeOrigineCreationAlternance AOrigine, const String& ACode, uint32_t ANumerateur,
                         TypeChoixFrequencePlace AChoix, const TypeDomaine& ADomaine) {
    return CreerParService(&IServiceAlternance::Creer, AOrigine, ACode, ANumerateur, AChoix, ADomaine);
}

uint32_t CreerProfesseur(const String& ANom, const String& APrenom) {
    return CreerParService(&IServiceProfesseur::Creer, ANom, APrenom);
}

bool ModifierPrenomProfesseur(uint32_t AProfesseur, const String& APrenom) {
    return AppelerService(&IServiceProfesseur::ModifierPrenom, AProfesseur, APrenom);
}

bool ModifierPrenomProfesseurCourant(const String& APrenom) {
    return AppelerServiceSurCourant<TXiProfesseur>(&IServiceProfesseur::ModifierPrenom, APrenom);
}

bool AjouterUneComposanteAuGroupe(uint32_t AGroupe, uint32_t AComposante, TypeGenreRessource AGenre,
                                  bool AAutoriserSuppressionSubstituts, bool AMiseAJourServices) {
    return AppelerService(&IServiceGestionGroupe::AjouterUneComposanteAuGroupe, AGroupe, AComposante, AGenre,
                          AAutoriserSuppressionSubstituts, AMiseAJourServices);
}

bool ComposanteCompatibleAvecGroupe(TBaseXiBrv* ABase, uint32_t AGroupe, TypeGenreRessource AGenre,
                                    uint32_t AComposante) {
    return ReponseServiceDeBase(ABase, &IServiceIntegriteGAEV::ComposanteCompatibleAvecGroupe, AGroupe, AGenre,
                                AComposante);
}

bool RessourceCompatibleDansCours(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANouvelle, uint32_t ACours,
                                  uint32_t ARemplacee, const TypeDomaine& ADomaine) {
    return ReponseServiceDeBase(ABase, &IServiceIntegriteGAEV::RessourceCompatibleDansCours, AGenre, ANouvelle, ACours,
                                ARemplacee, ADomaine);
}

bool MajDomainesFrequencesApresModifSemainesFeriees(TBaseXiBrv* ABase, bool AEffacerAncien,
                                                    bool AAvecRepercussionAlternanceFrequences,
                                                    bool ASupprimerCoursADomaineCoursVide) {
    try {
        TypeDomaine ancien, nouveau;
        ABase->RequetesDomaines()->RecalculerDomaineAnnee(ancien, nouveau);
        if (AEffacerAncien) ancien = CDomaineVide;
        if (ancien * CMasqueDomaine == nouveau * CMasqueDomaine) return true;
        ComPtr<IServiceGestionFrequences> service;
        GetServiceDeListe(ABase->ListeServices(), service);
        bool deposes = false;
        service->MajDomainesFrequencesApresModifSemainesFeriees(ancien, nouveau, AAvecRepercussionAlternanceFrequences,
                                                               ASupprimerCoursADomaineCoursVide, deposes);
        return true;
    } catch (...) {
        return false;
    }
}

// --- Record creators -------------------------------------------------------------------------

bool CreerClasseSurModele(const TypeClasse& AClasse, TypeContraintesClasse& AContraintes) {
    uint32_t numero = 0;
    if (!CreerEtRendreCourant<TXiClasse>(numero, &IServiceClasse::CreerInfosCompletAvecContraintes, AClasse.Nom,
                                         AClasse.Infos, AClasse.Effectif, AClasse.NumeroCalendrierPreferentiel,
                                         AClasse.NumeroNiveau, AClasse.NumeroProfPrincipal,
                                         AClasse.NumeroProfPrincipal2, AClasse.NumeroDivisionGEP,
                                         AClasse.NomDivisionGEP, AClasse.NumeroEtablissementBase, AClasse.Couleur,
                                         AContraintes, AClasse.GenreNotation))
        return false;
    // The operation has no extraction parameter: the flag goes into the table, and reaches the
    // server through the table's own modification command.
    TXiClasse* classes = TableBaseCourante<TXiClasse>();
    TypeClasse cree;
    if (classes->TryLireArticle(numero, cree)) {
        cree.EstExtrait = AClasse.EstExtrait;
        classes->ModifierArticleSansControle(numero, cree);
    }
    return true;
}

bool CreerEleveSurModele(TypeEleve& AEleve) {
    const uint32_t numero =
        CreerParService(&IServiceEleve::Creer, AEleve.Nom, AEleve.Prenom, AEleve.InfoNaissance.Date);
    TXiEleve* eleves = TableBaseCourante<TXiEleve>();
    TypeEleve cree;
    if (!numero || !eleves || !eleves->TryLireArticle(numero, cree)) return false;
    // The modification would otherwise drop the logins the creation made.
    AEleve.NumeroAuthentifiant = cree.NumeroAuthentifiant;
    AEleve.NumeroAuthentifiantENT = cree.NumeroAuthentifiantENT;
    if (!AppelerService(&IServiceEleve::ModifierSurModele, numero, AEleve, true, true, false, true, false))
        return false;
    return RendreCourant<TXiEleve>(numero);
}

namespace {

// The operations that create from a record have no extraction parameter: the flag goes into the
// table, and reaches the server through the table's own modification command.
// False when the article does not exist.
template <class X, class T, class C>
bool EcrireExtraction(uint32_t ANumero, C T::*AChamp, C AValeur) {
    X* table = TableBaseCourante<X>();
    T cree;
    if (!ANumero || !table || !table->TryLireArticle(ANumero, cree)) return false;
    cree.*AChamp = AValeur;
    table->ModifierArticleSansControle(ANumero, cree);
    return true;
}

} // namespace

uint32_t CreerProfesseurSurModele(const TypeProfesseur& AProfesseur) {
    const TypeProfesseur& p = AProfesseur;
    TypeTableauTentativeConnexionCompte tentatives{};
    std::copy(std::begin(p.TentativeConnexionCompteAvecEchec), std::end(p.TentativeConnexionCompteAvecEchec),
              tentatives.begin());
    const uint32_t numero = CreerParService(
        &IServiceProfesseur::CreerAvecInfosCompletAvecAuthEtContraintesDef, p.Nom, p.Prenom, p.AbreviationNom,
        p.Infos, p.NombreDOccurences, p.NumeroCivilite, p.NumeroDiscipline, p.NumeroIndividu, p.NumeroStatut,
        p.QuotiteAnnuelle, p.QuotiteService, p.QuotiteServiceRendu, p.MaxHeuresServices, p.RemplacantPotentiel,
        p.NombreHeuresP1, p.DemiJourneesAbsence, p.DateNaissance, p.NumeroVilleNaissance, p.Diplome, p.Commentaire,
        p.NumeroInsee, p.DateEntreeEchelon, p.NoteInspection, p.NumeroInspecteur, p.NumeroMatierePref,
        p.NumeroAutorisation, p.NumeroCoordonnees, p.NomJeuneFille, p.NumeroGrade, p.EchelonGrade,
        p.NumeroModaliteAffectation, p.NumeroModaliteService, p.NumeroFonctionProf, p.NumeroNatureSupport,
        p.NumeroDisciplineRecrut, p.Support, p.DateGrade, p.DateAffectation, p.DateInspection, p.NumeroGeneration,
        p.NUMEN, p.ParametresInternet, p.ConsultationCDTAutorisee, p.CodeProfesseur,
        p.DateDerniereTentativeAuthentification, tentatives, p.DestinataireInfosGenerales,
        p.DestinataireInfosParent);
    EcrireExtraction<TXiProfesseur>(numero, &TypeProfesseur::EstExtrait, p.EstExtrait);
    return numero;
}

uint32_t CreerResponsableSurModele(const TypeResponsable& AResponsable, TypeCoordonnees& ACoordonnees) {
    const TypeResponsable& r = AResponsable;
    const uint32_t numero = CreerParService(
        &IServiceResponsable::CreerAvecInfosCompletAuthDefaut, r.Nom, r.Prenoms, r.NumeroSituation, r.NumeroCivilite,
        r.NumeroProfession, r.IdPrv, r.EstDelegue, r.DestinataireInfosGenerales, r.NbEnfantsACharge,
        r.NbEnfantsSecondDegre, r.NbEnfantsEtablissement, r.IdentSconet, ACoordonnees);
    EcrireExtraction<TXiResponsable>(numero, &TypeResponsable::EstExtrait, r.EstExtrait);
    return numero;
}

bool CreerResponsableSurModeleEtRendreCourant(const TypeResponsable& AResponsable, TypeCoordonnees& ACoordonnees,
                                              uint32_t& ANumeroCree) {
    ANumeroCree = CreerResponsableSurModele(AResponsable, ACoordonnees);
    return ANumeroCree && RendreCourant<TXiResponsable>(ANumeroCree);
}

bool MarquerMatiereExtraite(uint32_t AMatiere) {
    return EcrireExtraction<TXiMatiere>(AMatiere, &TypeMatiere::EstExtraite, true);
}

uint32_t CreerDisciplineDepuisDisciplineGEP(uint32_t ADisciplineGEP) {
    auto chercher = [&] {
        return ChercherParCle<TXiDiscipline>(&TXiDiscipline::IndexDisciplineGEP,
                                             [&](TypeDiscipline& c) { c.NumeroDisciplineGEP = ADisciplineGEP; });
    };
    TXiDisciplineGEP* nationales = TableBaseCourante<TXiDisciplineGEP>();
    TypeDisciplineGEP nationale;
    if (!ADisciplineGEP || !nationales || !nationales->TryLireArticle(ADisciplineGEP, nationale)) return 0;
    bool cree = false;
    return ChercherOuCreerAvec(cree, chercher, [&] {
        TypeDiscipline discipline{};
        discipline.Nom = nationale.Nom;
        discipline.NumeroDisciplineGEP = ADisciplineGEP;
        return CreerParService(&IServiceDiscipline::CreerSurModele, discipline) != 0;
    });
}

// --- Find-or-create helpers ------------------------------------------------------------------

uint32_t ChercherOuCreerPartition(const String& ANom, uint32_t AClasse, bool& ACree) {
    auto chercher = [&] {
        TXiPartition* t = TableBaseCourante<TXiPartition>();
        return t ? ChercherSousVariantesApostrophes(ANom, [&](const String& n) { return t->ChercherParNom(AClasse, n); })
                 : 0u;
    };
    return ChercherOuCreerAvec(ACree, chercher,
                               [&] { return CreerPartition(ANom, AClasse, TypeGenreGenerationAutomatiquePartie(0), false) != 0; });
}

uint32_t ChercherOuCreerPartieDeClasse(const String& ANom, uint32_t AClasse, uint32_t APartition, bool& ACree) {
    auto chercher = [&] {
        TXiPartieDeClasse* t = TableBaseCourante<TXiPartieDeClasse>();
        return t ? ChercherSousVariantesApostrophes(ANom,
                                                    [&](const String& n) { return t->ChercherParNom(APartition, n); })
                 : 0u;
    };
    return ChercherOuCreerAvec(ACree, chercher,
                               [&] { return CreerPartieDeClasse(ANom, AClasse, APartition, true) != 0; });
}

uint32_t ChercherOuCreerGroupe(const String& ANom, bool& ACree) {
    auto chercher = [&] {
        TXiGroupe* t = TableBaseCourante<TXiGroupe>();
        return t ? ChercherSousVariantesApostrophes(ANom, [&](const String& n) { return t->ChercherParNomTlx(n); }) : 0u;
    };
    const uint32_t numero =
        ChercherOuCreerAvec(ACree, chercher, [&] { return CreerGroupe(ANom, true, false) != 0; });
    if (ACree) ExtraireGroupe(numero, true);
    return numero;
}

uint32_t ChercherOuCreerComposanteGroupe(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t AComposante,
                                         bool& ACree) {
    auto chercher = [&] {
        TXiRelationGroupeComposante* t = TableBaseCourante<TXiRelationGroupeComposante>();
        return t ? t->ChercherRelation(AGroupe, AGenre, AComposante) : 0u;
    };
    return ChercherOuCreerAvec(ACree, chercher,
                               [&] { return AjouterUneComposanteAuGroupe(AGroupe, AComposante, AGenre, false, true); });
}

uint32_t ChercherOuCreerClasseAvecCalendrier(const String& ANom, bool& ACree) {
    ACree = false;
    if (!G_ChercheurRessourcesImport) return 0;
    uint32_t numero = 0;
    try {
        numero = G_ChercheurRessourcesImport->ChercherOuCreerClasse(ANom, ACree);
    } catch (...) {
        ACree = false;
        return 0;
    }
    if (!ACree || numero == 0) return numero;
    TBaseXiBrv* base = BaseCouranteClient();
    if (base && base->XiCalendrier() && base->XiCalendrier()->NombreArticles() > 0) {
        std::vector<uint32_t> calendriers;
        base->XiCalendrier()->TousLesNumeros(calendriers);
        ModifierCalendrierPreferentielClasse(numero, calendriers.front());
    }
    ExtraireClasse(numero, true);
    return numero;
}

uint32_t ChercherOuCreerProfesseur(const String& ANom, const String& APrenom, bool& ACree) {
    ACree = false;
    if (!G_ChercheurRessourcesImport) return 0;
    uint32_t numero = 0;
    try {
        numero = G_ChercheurRessourcesImport->ChercherOuCreerProfesseur(ANom, APrenom, ACree);
    } catch (...) {
        ACree = false;
        return 0;
    }
    if (ACree && numero) ExtraireRessource(Professeur, numero, true);
    return numero;
}

namespace {

std::vector<String> Mots(const String& ATexte) {
    std::vector<String> mots;
    String mot;
    for (char16_t c : ATexte) {
        if (c == u' ' || c == u'\t') {
            if (!mot.empty()) mots.push_back(std::move(mot));
            mot.clear();
        } else {
            mot += c;
        }
    }
    if (!mot.empty()) mots.push_back(std::move(mot));
    return mots;
}

String Joindre(const std::vector<String>& AMots, size_t ADebut, size_t AFin) {
    String r;
    for (size_t i = ADebut; i < AFin; ++i) r += (i > ADebut ? u" " : u"") + AMots[i];
    return r;
}

String SansEspacesAuxBords(const String& ATexte) {
    const size_t debut = ATexte.find_first_not_of(u" \t");
    if (debut == String::npos) return {};
    return ATexte.substr(debut, ATexte.find_last_not_of(u" \t") - debut + 1);
}

// A civility written before a name ("M. DUPONT", "Mme Martin"): the usual words, and the
// civilities of the base. It names nobody: a teacher "M." would be made of it.
bool EstCivilite(const String& AMot) {
    static constexpr const char16_t* civilites[] = {
        u"M",   u"M.",   u"Mr",   u"Mr.",   u"Mrs",      u"Mrs.",   u"Ms",          u"Ms.",
        u"Mme", u"Mme.", u"Mlle", u"Mlle.", u"Monsieur", u"Madame", u"Mademoiselle"};
    for (const char16_t* civilite : civilites)
        if (AnsiSameText(AMot, civilite)) return true;
    TXiCivilite* table = TableBaseCourante<TXiCivilite>();
    return table && table->ChercherParNom(AMot) != 0;
}

// The words of a name without the civility before them; a civility alone is kept (then it is
// all the text says).
std::vector<String> MotsSansCivilite(const String& ATexte) {
    std::vector<String> mots = Mots(ATexte);
    if (mots.size() > 1 && EstCivilite(mots.front())) mots.erase(mots.begin());
    return mots;
}

} // namespace

uint32_t ChercherOuCreerProfesseurDepuisTexte(const String& ATexte, bool& ACree) {
    ACree = false;
    String nom, prenom;
    const size_t barre = ATexte.find(u'/');
    if (barre != String::npos) {
        nom = SansEspacesAuxBords(ATexte.substr(0, barre));
        const std::vector<String> motsNom = Mots(nom);
        if (motsNom.size() > 1 && EstCivilite(motsNom.front()))
            nom = SansEspacesAuxBords(nom.substr(motsNom.front().size()));
        prenom = SansEspacesAuxBords(ATexte.substr(barre + 1));
    } else {
        const std::vector<String> mots = MotsSansCivilite(ATexte);
        TXiProfesseur* professeurs = TableBaseCourante<TXiProfesseur>();
        // From the shortest name on: the first split that names an existing teacher, else the
        // last one tried (the whole text as name when it is one word).
        for (size_t n = 1; n <= mots.size(); ++n) {
            nom = Joindre(mots, 0, n);
            prenom = Joindre(mots, n, mots.size());
            if (professeurs && professeurs->ChercherParNomEtPrenom(nom, prenom) != 0) break;
            if (n + 1 == mots.size()) break; // the last split keeps a first name
        }
    }
    if (nom.empty()) return 0; // a blank text names nobody: no nameless teacher is made
    const uint32_t numero = ChercherOuCreerProfesseur(nom, prenom, ACree);
    if (numero && !ACree && !prenom.empty()) {
        const TypeProfesseur trouve = LireOuVide<TXiProfesseur, TypeProfesseur>(numero);
        if (trouve.Prenom.empty()) ModifierPrenomProfesseur(numero, prenom);
    }
    return numero;
}

String ApostrophesDroites(String ANom) {
    for (char16_t& c : ANom)
        if (c == u'\u2019' || c == u'\u2018' || c == u'\u02BC') c = u'\'';
    return ANom;
}

std::vector<String> VariantesApostrophes(const String& ANom) {
    return FormesApostrophes(ANom);
}

uint32_t ChercherSalle(const String& ANom) {
    // The room as named, or as written with the other apostrophe ("Salle d’arts plastiques"
    // pasted, "Salle d'arts plastiques" typed): the same room, never a second one.
    TXiSalle* t = TableBaseCourante<TXiSalle>();
    if (!t) return 0u;
    for (const String& nom : VariantesApostrophes(ANom))
        if (const uint32_t numero = t->ChercherParNom(nom)) return numero;
    return 0u;
}

uint32_t ChercherOuCreerSalle(const String& ANom, bool& ACree) {
    const uint32_t numero =
        ChercherOuCreerAvec(ACree, [&] { return ChercherSalle(ANom); }, [&] { return CreerSalle(ANom) != 0; });
    if (ACree) ExtraireSalle(numero, true);
    return numero;
}

uint32_t ChercherOuCreerSalleDouble(const String& ANom, bool& ACree) {
    const uint32_t numero = ChercherOuCreerSalle(ANom, ACree);
    // A single room found under the group's name (a room of its own in earlier lists) becomes a
    // group too: the rooms about to be put in it would otherwise hang under a room that holds one
    // course at a time. A room the service may not make a group (one inside another group) is
    // left as it is.
    if (ACree || (numero && LireOuVide<TXiSalle, TypeSalle>(numero).NombreDOccurences == 1))
        ModifierNombreDOccurencesSalle(numero, 2);
    return numero;
}

uint32_t ChercherOuCreerRelationSalles(uint32_t AGroupe, uint32_t ASalle, uint32_t APriorite, bool& ACree) {
    ACree = false;
    TXiSalle* salles = TableBaseCourante<TXiSalle>();
    TXiRelationSalles* relations = TableBaseCourante<TXiRelationSalles>();
    // A room is never listed inside itself.
    if (!salles || !relations || AGroupe == ASalle || !salles->Existe(AGroupe) || !salles->Existe(ASalle)) return 0;
    const uint32_t numero = ChercherOuCreerAvec(
        ACree, [&] { return relations->ChercherRelation(AGroupe, ASalle); },
        [&] { return CreerParService(&IServiceRelationSalles::Creer, AGroupe, ASalle, APriorite) != 0; });
    if (ACree) {
        // A group holds as many rooms at once as it has members.
        const size_t liens = relations->NumerosSallesDirectesDuGroupe(AGroupe).size();
        const TypeSalle groupe = LireOuVide<TXiSalle, TypeSalle>(AGroupe);
        if (liens > 2 && size_t(std::max(groupe.NombreDOccurences, int32_t(0))) < liens)
            ModifierNombreDOccurencesSalle(AGroupe, int32_t(liens));
    }
    return numero;
}

uint32_t ChercherOuCreerSite(const String& ANom, bool& ACree) {
    TBaseXiBrv* base = BaseCouranteClient();
    const uint32_t avant = base && base->XiSite() ? base->XiSite()->NombreArticles() : 0;
    const uint32_t numero = ChercherOuCreerAvec(
        ACree, [&] { return ChercherParLibelleApostrophes<TXiSite>(&TXiSite::IndexNom, &TypeSite::Nom, ANom); },
        [&] { return CreerParService(&IServiceSite::Creer, ANom, TColor(0xC0C0C0)) != 0; });
    // A second site makes the journeys between sites matter.
    if (ACree && avant == 1 && base->ParametresSite() && base->ParametresSite()->GenreActivation() == Aucune)
        AppelerService(&IServiceSite::ModifierGenreActivation, ToutMoment);
    return numero;
}

uint32_t ChercherOuCreerVille(const String& ALieu, bool& ACree) {
    ACree = false;
    TBaseXiBrv* base = BaseCouranteClient();
    if (!G_ConvertisseurVilleDepartement || !base || !base->XiVille()) return 0;
    const uint32_t avant = base->XiVille()->NombreArticles();
    uint32_t ville = 0, departement = 0;
    try {
        G_ConvertisseurVilleDepartement->ConvertirDepuisLieu(ALieu, ville, departement);
    } catch (...) {
        return 0;
    }
    ACree = base->XiVille()->NombreArticles() > avant;
    return ville;
}

uint32_t ChercherOuCreerPays(const String& ANationalite, bool& ACree) {
    auto chercher = [&] {
        return ChercherParLibelleApostrophes<TXiPays>(&TXiPays::IndexNationalite, &TypePays::Nationalite, ANationalite);
    };
    return ChercherOuCreerAvec(ACree, chercher, [&] {
        return CreerParService(&IServicePays::Creer, ANationalite, ANationalite, String()) != 0;
    });
}

uint32_t ChercherOuCreerGrade(const String& ALibelle, bool& ACree) {
    return ChercherOuCreerParLibelle<TXiGrade>(&TXiGrade::IndexLibelle, &TypeGrade::Libelle, ALibelle, &IServiceGrade::Creer,
                                     ACree);
}

uint32_t ChercherOuCreerFonctionProf(const String& ALibelle, bool& ACree) {
    auto chercher = [&] {
        return ChercherParLibelleApostrophes<TXiFonctionProf>(&TXiFonctionProf::IndexLibelle, &TypeFonctionProf::Libelle,
                                                              ALibelle);
    };
    return ChercherOuCreerAvec(ACree, chercher, [&] {
        return CreerParService(&IServiceFonctionProf::Creer, TypeOrigineCreationFonctionProf(0), ALibelle) != 0;
    });
}

uint32_t ChercherOuCreerStatut(const String& ALibelle, bool& ACree) {
    auto chercher = [&] {
        return ChercherParLibelleApostrophes<TXiStatut>(&TXiStatut::IndexLibelle, &TypeStatut::Libelle, ALibelle);
    };
    return ChercherOuCreerAvec(ACree, chercher, [&] {
        return CreerParService(&IServiceStatut::Creer, ALibelle, TypeStatutProfesseur(0),
                               TypeOrigineCreationStatutProfesseur(0)) != 0;
    });
}

uint32_t ChercherOuCreerModaliteAffectation(const String& ALibelle, bool& ACree) {
    return ChercherOuCreerParLibelle<TXiModaliteAffectation>(&TXiModaliteAffectation::IndexLibelle, &TypeModaliteAffectation::Libelle,
                                     ALibelle, &IServiceModaliteAffectation::Creer, ACree);
}

uint32_t ChercherOuCreerModaliteService(const String& ALibelle, bool& ACree) {
    return ChercherOuCreerParLibelle<TXiModaliteService>(&TXiModaliteService::IndexLibelle, &TypeModaliteService::Libelle, ALibelle,
                                     &IServiceModaliteService::Creer, ACree);
}

uint32_t ChercherOuCreerNatureSupport(const String& ALibelle, bool& ACree) {
    return ChercherOuCreerParLibelle<TXiNatureSupport>(&TXiNatureSupport::IndexLibelle, &TypeNatureSupport::Libelle, ALibelle,
                                     &IServiceNatureSupport::Creer, ACree);
}

uint32_t ChercherOuCreerRegimeSortie(const String& ACode, const String& ADescription, bool& ACree) {
    auto chercher = [&] {
        return ChercherParCle<TXiRegimeSortie>(&TXiRegimeSortie::IndexCode, [&](TypeRegimeSortie& c) { c.Code = ACode; });
    };
    const uint32_t numero = ChercherOuCreerAvec(
        ACree, chercher, [&] { return CreerParService(&IServiceRegimeSortie::Creer, ACode, ADescription) != 0; });
    if (numero && !ACree && LireOuVide<TXiRegimeSortie, TypeRegimeSortie>(numero).Description != ADescription)
        AppelerService(&IServiceRegimeSortie::ModifierDescription, numero, ADescription);
    return numero;
}

uint32_t ChercherOuCreerMotifDeSortie(const String& ALibelleLong, const String& ACodeSconet, bool& ACree) {
    const uint32_t numero = ChercherOuCreerParLibelle<TXiMotifDeSortie>(&TXiMotifDeSortie::IndexLibelleLong, &TypeMotifDeSortie::LibelleLong,
                                                      ALibelleLong, &IServiceMotifDeSortie::Creer, ACree);
    if (numero && !ACodeSconet.empty() &&
        LireOuVide<TXiMotifDeSortie, TypeMotifDeSortie>(numero).CodeSconet != ACodeSconet)
        AppelerService(&IServiceMotifDeSortie::ModifierCodeSconet, numero, ACodeSconet);
    return numero;
}

uint32_t ChercherOuCreerProvenance(const String& ALibelleLong, const String& ACodeSconet, bool& ACree) {
    const uint32_t numero = ChercherOuCreerParLibelle<TXiProvenance>(&TXiProvenance::IndexLibelleLong, &TypeProvenance::LibelleLong,
                                                      ALibelleLong, &IServiceProvenance::Creer, ACree);
    if (numero && !ACodeSconet.empty() && LireOuVide<TXiProvenance, TypeProvenance>(numero).CodeSconet != ACodeSconet)
        AppelerService(&IServiceProvenance::ModifierCodeSconet, numero, ACodeSconet);
    return numero;
}

uint32_t ChercherOuCreerAlternance(const String& ACode, uint32_t ANumerateur, bool& ACree) {
    ACree = false;
    if (ACode.empty()) return 0;
    auto chercher = [&] {
        TXiAlternance* t = TableBaseCourante<TXiAlternance>();
        uint32_t numero = 0;
        return t && t->TryChercherAlternanceParCode(ACode, numero) ? numero : 0u;
    };
    return ChercherOuCreerAvec(ACree, chercher, [&] {
        return CreerAlternance(TypeOrigineCreationAlternance(0), ACode, ANumerateur, TypeChoixFrequencePlace{H},
                               G_DomaineSemainesClient) != 0;
    });
}

uint32_t ChercherOuCreerModalite(const String& ACode, bool& ACree) {
    auto chercher = [&] {
        return ChercherParCle<TXiModalite>(&TXiModalite::IndexCode, [&](TypeModalite& c) { c.Code = ACode; });
    };
    return ChercherOuCreerAvec(ACree, chercher, [&] {
        TXiModalite* modalites = TableBaseCourante<TXiModalite>();
        if (!modalites) return false;
        TypeModalite modalite;
        modalites->RemplirArticleDefaut(modalite);
        modalite.Code = ACode;
        uint32_t numero = 0;
        return CreerEtRendreCourant<TXiModalite>(numero, &IServiceModalite::CreerSurModele, modalite);
    });
}

uint32_t ChercherOuCreerPonderation(double ANumerateur, double ADenominateur, bool& ACree) {
    auto chercher = [&] {
        return ChercherParCle<TXiPonderation>(&TXiPonderation::IndexNumerateurDenominateur,
                                                   [&](TypePonderation& c) {
                                                       c.Numerateur = ANumerateur;
                                                       c.Denominateur = ADenominateur;
                                                   });
    };
    return ChercherOuCreerAvec(ACree, chercher, [&] {
        TypePonderation ponderation{};
        ponderation.Numerateur = ANumerateur;
        ponderation.Denominateur = ADenominateur;
        return CreerParService(&IServicePonderation::CreerSurModele, ponderation) != 0;
    });
}

uint32_t ChercherOuCreerCompagnieAssurance(const String& ANom, bool& ACree) {
    return ChercherOuCreerParLibelle<TXiCompagnieAssurance>(&TXiCompagnieAssurance::IndexNom, &TypeCompagnieAssurance::Nom, ANom,
                                     &IServiceCompagnieAssurance::Creer, ACree);
}

uint32_t ChercherOuCreerMutuelle(const String& ANom, bool& ACree) {
    return ChercherOuCreerParLibelle<TXiMutuelle>(&TXiMutuelle::IndexNom, &TypeMutuelle::Nom, ANom, &IServiceMutuelle::Creer, ACree);
}

uint32_t ChercherOuCreerRaisonNonCotisationMutuelle(const String& ALibelle, bool& ACree) {
    return ChercherOuCreerParLibelle<TXiRaisonNonCotisationMutuelle>(&TXiRaisonNonCotisationMutuelle::IndexLibelle,
                                     &TypeRaisonNonCotisationMutuelle::Libelle, ALibelle,
                                     &IServiceRaisonNonCotisationMutuelle::Creer, ACree);
}
