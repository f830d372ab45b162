#include "storedtables/tables/NetTableBrv_ParticipantsConseilAnciens.h"

#include "data/persistence/NetBase.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/personnes/RequetesAuthentifiant.h"
#include "storedtables/conversion/OperationsConversionsAnciennes.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "storedtables/pattern/LoginsLecture.h"
#include "storedtables/tables/NetTableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/timetable/TableBrv_Cours.h"

TLX_CLASS_IMPL(TConvertisseurPersonnelConseilsTLXAvantBrivel)
TLX_CLASS_IMPL(TConvertisseurAutreParticipantConseilsTLXAvantBrivel)
TLX_CLASS_IMPL(TConvertisseurPresidentsConseilsTLXAvantBrivel)
TLX_CLASS_IMPL(TXiAutreParticipantConseilTLXAvantBrivel)
TLX_CLASS_IMPL(TXiPresidentConseilTLXAvantBrivel)
TLX_CLASS_IMPL(TNetAutreParticipantConseilTLXAvant1600)
TLX_CLASS_IMPL(TNetAutreParticipantConseilTLXAvantBrivel)
TLX_CLASS_IMPL(TNetPresidentConseilTLXAvant1600)
TLX_CLASS_IMPL(TNetPresidentConseilTLXAvantBRIVEL)

// Converters ----------------------------------------------------------------------------------------

void TConvertisseurPersonnelConseilsTLXAvantBrivel::InitialiserPersonnel(TypePersonnel& APersonnel) {
    auto* base = BaseXiBrvDe(FBaseXi);
    APersonnel = TypePersonnel{};
    if (base && base->XiPersonnel()) base->XiPersonnel()->RemplirArticleDefaut(APersonnel);
    APersonnel.PresidentConseil = false;
}

void TConvertisseurPresidentsConseilsTLXAvantBrivel::InitialiserPersonnel(TypePersonnel& APersonnel) {
    TConvertisseurPersonnelConseilsTLXAvantBrivel::InitialiserPersonnel(APersonnel);
    APersonnel.PresidentConseil = true;
}

uint32_t TConvertisseurPersonnelConseilsTLXAvantBrivel::Fonction(const String& ALibelle) {
    auto* base = BaseXiBrvDe(FBaseXi);
    TXiFonctionPersonnel* fonctions = base ? base->XiFonctionPersonnel() : nullptr;
    if (!fonctions) return 0;
    if (const uint32_t numero = fonctions->ChercherParNom(ALibelle)) return numero;
    if (const uint32_t numero = fonctions->ChercherParNom(Trim(ALibelle))) return numero;
    if (ALibelle.empty()) return 0;
    try {
        uint32_t numero = 0;
        if (IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
            services && services->CreerFonctionPersonnel(FBaseXi, ALibelle, GenreFonctionACreer(), numero))
            return numero;
        // As the functions' service makes one: the label and the kind.
        TypeFonctionPersonnel fonction;
        fonctions->RemplirArticleDefaut(fonction);
        fonction.Nom = ALibelle;
        fonction.GenreFonction = GenreFonctionACreer();
        return fonctions->CreerArticle(fonction);
    } catch (const Exception&) {
        return 0;
    }
}

void TConvertisseurPersonnelConseilsTLXAvantBrivel::Convertir(uint32_t AIdentAncien, const String& ANom,
                                                              uint32_t ANumeroCoordonnees, uint32_t ANumeroCivilite,
                                                              const String& AFonction, const String& APrenom) {
    auto* base = BaseXiBrvDe(FBaseXi);
    TXiPersonnel* personnels = base ? base->XiPersonnel() : nullptr;
    if (!personnels) return;
    IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
    // The example staff of a new base give way to the base's own participants.
    std::vector<uint32_t> exemples;
    for (TypeOrigineCreationPersonnel origine :
         {OCPe_Expl_ChefDEtab, OCPe_Expl_CPE, OCPe_Expl_AssSociale, OCPe_Expl_Surveillant, OCPe_Expl_ConseilDiscipline})
        if (const uint32_t exemple = personnels->ChercherPersonnelPredefini(origine)) exemples.push_back(exemple);
    if (!exemples.empty()) try {
            if (!services || !services->SupprimerPersonnels(FBaseXi, exemples))
                for (uint32_t exemple : exemples) try {
                        personnels->Supprimer(exemple);
                    } catch (const Exception&) {
                    }
        } catch (const Exception&) {
        }

    uint32_t numero = personnels->ChercherParNomEtPrenom(ANom, APrenom);
    TypePersonnel homonyme;
    const bool incompatible = numero != 0 && personnels->TryLireArticle(numero, homonyme) &&
                              EstHomonymeIncompatible(homonyme);
    if (numero == 0 || incompatible) {
        TypePersonnel personnel;
        InitialiserPersonnel(personnel);
        personnel.Nom = incompatible ? u"_" + ANom : ANom;
        personnel.Prenom = APrenom;
        personnel.NumeroCivilite = ANumeroCivilite;
        personnel.NumeroFonction = Fonction(AFonction);
        personnel.NumeroCoordonnees = ANumeroCoordonnees;
        try {
            uint32_t cree = 0;
            if (services && services->CreerPersonnel(FBaseXi, personnel, cree)) {
                numero = cree;
            } else {
                // As the staff service makes a member: its own login and its web-space login.
                TRequetesAuthentifiant* requetes = base->RequetesAuthentifiantPersonnel();
                personnel.NumeroAuthentifiant = CreerLoginDePersonne(requetes, base->XiAuthentifiant(), GAut_Brivel,
                                                                     personnel.Nom, personnel.Prenom);
                personnel.NumeroAuthentifiantENT = CreerLoginDePersonne(requetes, base->XiAuthentifiant(), GAut_ENT,
                                                                        personnel.Nom, personnel.Prenom);
                numero = personnels->CreerArticle(personnel);
            }
        } catch (const Exception&) {
            // Not the incompatible homonym either: a president taken for another participant
            // (or the reverse) would be convened twice to the same council.
            numero = incompatible ? 0 : numero;
        }
    }
    if (numero != 0 && personnels->Existe(numero)) AjouterTranslation(AIdentAncien, numero);
}

void TConvertisseurPresidentsConseilsTLXAvantBrivel::AjouterConseil(uint32_t AIdentPresident, uint32_t AIdentCours) {
    if (AIdentPresident != 0) FConseils[AIdentPresident].insert(AIdentCours);
}

void TConvertisseurPresidentsConseilsTLXAvantBrivel::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    auto* base = BaseXiBrvDe(FBaseXi);
    if (!base || !base->XiPersonnel() || !base->XiCours() || !base->XiConseilDeClasse() ||
        !base->XiConvocationConseil())
        return;
    for (const auto& [president, cours] : FConseils) {
        const uint32_t personnel = Translater(president);
        if (personnel == 0 || !base->XiPersonnel()->Existe(personnel)) continue;
        for (uint32_t identCours : cours) {
            const uint32_t conseil = base->XiConseilDeClasse()->ConseilDuCours(base->XiCours()->NumeroDeIdent(identCours));
            ExecuterDansTransactionPropre(FBaseXi, [&] {
                uint32_t cree = 0;
                if (IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
                    services && services->CreerConvocationObligatoire(FBaseXi, conseil, GCC_President, personnel, cree))
                    return;
                // As the convocations' service makes a mandatory one.
                TypeConvocationConseil convocation;
                base->XiConvocationConseil()->RemplirArticleDefaut(convocation);
                convocation.NumeroConseil = conseil;
                convocation.GenreConvoque = GCC_President;
                convocation.NumeroConvoque = personnel;
                convocation.EstObligatoire = true;
                base->XiConvocationConseil()->CreerArticle(convocation);
            });
        }
    }
}

namespace {

TConvertisseurPersonnelConseilsTLXAvantBrivel* Convertisseur(TNetXi* ANetTable, const char16_t* ANom) {
    TDictionnaireConvertisseurs* dictionnaire = ANetTable->DictionnaireConvertisseurs();
    return dictionnaire ? dynamic_cast<TConvertisseurPersonnelConseilsTLXAvantBrivel*>(dictionnaire->Get(ANom))
                        : nullptr;
}

// A record of the layouts before 16: its civility when named, its address when it has any.
// ACreationProtegee: a refused address leaves none (else the refusal is the record's error).
template <class S>
void ConvertirAvant16(TNetXi* ANet, const char16_t* ANom, const S& AStocke, const String& AFonction,
                      bool ACreationProtegee, ComPtr<IResultat>& AErreur) {
    auto* civilites = TableDeBase<TXiCivilite>(ANet);
    uint32_t civilite = LireReference(ANet, civilites, AStocke.IdentCivilite, false, AErreur);
    if (civilite != 0 && !civilites->ANomRenseigne(civilite)) civilite = 0;
    const uint32_t ville = LireReference(ANet, TableDeBase<TXiVille>(ANet), AStocke.IdentVille, false, AErreur);
    const uint32_t pays = LireReference(ANet, TableDeBase<TXiPays>(ANet), AStocke.IdentPays, false, AErreur);
    const String textes[] = {TexteStocke(AStocke.Adresse1), TexteStocke(AStocke.Adresse2),
                             TexteStocke(AStocke.Adresse3), TexteStocke(AStocke.Adresse4),
                             TexteStocke(AStocke.CodePostal), TexteStocke(AStocke.EMail),
                             TexteStocke(AStocke.Telephone), TexteStocke(AStocke.TelephonePortable)};
    bool avecAdresse = ville != 0 || pays != 0 || AStocke.AvecSMS;
    for (const String& texte : textes) avecAdresse = avecAdresse || !texte.empty();
    uint32_t numeroCoordonnees = 0;
    auto* coordonnees = TableDeBase<TXiCoordonnees>(ANet);
    if (avecAdresse && coordonnees) {
        TypeCoordonnees c;
        coordonnees->RemplirArticleDefaut(c);
        c.Adresse1 = textes[0];
        c.Adresse2 = textes[1];
        c.Adresse3 = textes[2];
        c.Adresse4 = textes[3];
        c.CodePostal = textes[4];
        c.NumeroVille = ville;
        c.NumeroPays = pays;
        c.Email = textes[5];
        c.TelephoneFixe = textes[6];
        c.TelephonePortable.Numero = textes[7];
        c.SMSAutorise = AStocke.AvecSMS;
        c.EmailAutorise = !Trim(textes[5]).empty();
        if (ACreationProtegee) try {
                numeroCoordonnees = CreerCoordonneesConverties(ANet->BaseXi(), *coordonnees, c);
            } catch (const Exception&) {
            }
        else
            numeroCoordonnees = CreerCoordonneesConverties(ANet->BaseXi(), *coordonnees, c);
    }
    if (auto* convertisseur = Convertisseur(ANet, ANom))
        convertisseur->Convertir(AStocke.Ident, TexteStocke(AStocke.Nom), numeroCoordonnees, civilite, AFonction,
                                 TexteStocke(AStocke.Prenom));
}

void ConvertirAvantBrivel(TNetXi* ANet, const char16_t* ANom, const TypeNetParticipantConseilTLXAvantBrivel& AStocke,
                          ComPtr<IResultat>& AErreur) {
    const uint32_t civilite =
        LireReference(ANet, TableDeBase<TXiCivilite>(ANet), AStocke.IdentCivilite, false, AErreur);
    const uint32_t coordonnees =
        LireReference(ANet, TableDeBase<TXiCoordonnees>(ANet), AStocke.IdentCoordonnees, false, AErreur);
    if (auto* convertisseur = Convertisseur(ANet, ANom))
        convertisseur->Convertir(AStocke.Ident, AStocke.Nom, coordonnees, civilite, AStocke.Fonction, AStocke.Prenom);
}

// The record is dropped once converted; the errors of its references stay reported.
void Abandonner(ComPtr<IResultat>& AErreur) {
    if (!AErreur) AbandonnerLectureArticle(AErreur);
}

template <class X, class C>
TNetXi* InstancierParticipants(TNetBase* ANetBase, TClasseNetXi AAvant16, TClasseNetXi AAvantBrivel,
                               const char16_t* ATable, const char16_t* AConvertisseur) {
    const TypeBaseInstanciee base(ANetBase);
    if (!base.ProduitAvant(PVQ_TLX, {20})) return nullptr;
    AjouterTableTemporaire<X>(ANetBase);
    TNetXi* net = InstancierNetXi(ANetBase, base.Avant({16}) ? AAvant16 : AAvantBrivel, ClassOf<X>(), ATable, {});
    if (net)
        if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs())
            if (!dictionnaire->ContainsKey(AConvertisseur))
                dictionnaire->AjouterConvertisseur(AConvertisseur, new C(ANetBase->BaseXi()));
    return net;
}

} // namespace

uint32_t TraduireAutreParticipantConseilTLX(TNetXi* ANetTable, uint32_t AIdent) {
    return TranslaterLecture(ANetTable, cTranslationAutreParticipantConseil, AIdent);
}

uint32_t TraduirePresidentConseilTLX(TNetXi* ANetTable, uint32_t AIdent) {
    return TranslaterLecture(ANetTable, cTranslationPresidentConseil, AIdent);
}

// Readers -------------------------------------------------------------------------------------------

void TNetAutreParticipantConseilTLXAvant1600::StockeVersArticle(const TypeNetAutreParticipantConseilTLXAvant16& AStocke,
                                                                TypeParticipantConseilTLXAvantBrivel&, uint8_t,
                                                                ComPtr<IResultat>& AErreur) {
    ConvertirAvant16(Net(), cTranslationAutreParticipantConseil, AStocke, TexteStocke(AStocke.Fonction), true, AErreur);
    Abandonner(AErreur);
}

void TNetAutreParticipantConseilTLXAvantBrivel::StockeVersArticle(const TypeNetParticipantConseilTLXAvantBrivel& AStocke,
                                                                  TypeParticipantConseilTLXAvantBrivel&, uint8_t,
                                                                  ComPtr<IResultat>& AErreur) {
    ConvertirAvantBrivel(Net(), cTranslationAutreParticipantConseil, AStocke, AErreur);
    Abandonner(AErreur);
}

void TNetPresidentConseilTLXAvant1600::StockeVersArticle(const TypeNetPresidentConseilTLXAvant1600& AStocke,
                                                         TypeParticipantConseilTLXAvantBrivel&, uint8_t,
                                                         ComPtr<IResultat>& AErreur) {
    try {
        ConvertirAvant16(Net(), cTranslationPresidentConseil, AStocke, String(), false, AErreur);
    } catch (const Exception& e) {
        ErreurDeserialisationNet(Net(), AErreur, e.Message());
        return;
    }
    Abandonner(AErreur);
}

void TNetPresidentConseilTLXAvantBRIVEL::StockeVersArticle(const TypeNetParticipantConseilTLXAvantBrivel& AStocke,
                                                           TypeParticipantConseilTLXAvantBrivel&, uint8_t,
                                                           ComPtr<IResultat>& AErreur) {
    ConvertirAvantBrivel(Net(), cTranslationPresidentConseil, AStocke, AErreur);
    Abandonner(AErreur);
}

TNetXi* TInstanciateurAutreParticipantConseilAvantBrivel::Instancier(TNetBase* ANetBase) {
    return InstancierParticipants<TXiAutreParticipantConseilTLXAvantBrivel,
                                  TConvertisseurAutreParticipantConseilsTLXAvantBrivel>(
        ANetBase, &TNetAutreParticipantConseilTLXAvant1600::ClassInfo,
        &TNetAutreParticipantConseilTLXAvantBrivel::ClassInfo, u"AUTREPARTICIPANTCONSEIL",
        cTranslationAutreParticipantConseil);
}

TNetXi* TInstanciateurPresidentConseilTLXAvantBrivel::Instancier(TNetBase* ANetBase) {
    return InstancierParticipants<TXiPresidentConseilTLXAvantBrivel, TConvertisseurPresidentsConseilsTLXAvantBrivel>(
        ANetBase, &TNetPresidentConseilTLXAvant1600::ClassInfo, &TNetPresidentConseilTLXAvantBRIVEL::ClassInfo,
        u"PRESIDENTCONSEILTLXAVANTBRIVEL", cTranslationPresidentConseil);
}
