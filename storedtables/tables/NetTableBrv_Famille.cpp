#include "storedtables/tables/NetTableBrv_Famille.h"

#include "data/persistence/NetBase.h"
#include "data/persistence/Rapport.h"
#include "storage/ReferencesStockees.h"
#include "storedtables/conversion/ConvertisseurVilleDepartement.h"
#include "storedtables/conversion/ConvertisseursFamille.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "queries/personnes/RequetesAuthentifiant.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/pattern/LoginsLecture.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Ville.h"

TLX_CLASS_IMPL(TNetResponsable)
TLX_CLASS_IMPL(TNetResponsableAvant22)
TLX_CLASS_IMPL(TNetResponsableAvant21)
TLX_CLASS_IMPL(TNetResponsableTlxAvant2000)
TLX_CLASS_IMPL(TNetResponsableTlxAvant1600)
TLX_CLASS_IMPL(TNetResponsableVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetCivilite)
TLX_CLASS_IMPL(TNetCiviliteVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetCiviliteTlxAvant1600)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxCivilite)
TLX_CLASS_IMPL(TNetLienParente)
TLX_CLASS_IMPL(TNetProfession)
TLX_CLASS_IMPL(TNetSituation)
TLX_CLASS_IMPL(TNetLienParenteBrvAvant2000)
TLX_CLASS_IMPL(TNetProfessionBrvAvant2000)
TLX_CLASS_IMPL(TNetProfessionTlxAvant1600)
TLX_CLASS_IMPL(TNetSituationTlxAvant1600)
TLX_CLASS_IMPL(TNetSituationVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetCoordonnees)

namespace {

// The references of a guardian's row, reading and writing.
class TReferencesResponsable {
public:
    TReferencesResponsable(TNetXi* ANetTable, ComPtr<IResultat>& AErreur) : FNet(ANetTable), FErreur(AErreur) {
        if (auto* responsables = dynamic_cast<TXiResponsable*>(ANetTable->Table())) FTables = responsables->Tables();
    }
    uint32_t Lire(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire = false) {
        return ArticleDepuisIdentStocke(ATable, AIdent, AObligatoire, FNet->Table(), FErreur);
    }
    uint32_t Ecrire(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire = false) {
        return IdentStockeDepuisArticle(ATable, ANumero, AObligatoire, FNet->Table(), FErreur);
    }

    // The fields of the layouts from this product's 16 on; every guardian read is extracted
    // (a modification keeps the row's flag).
    template <class S>
    void CommunsVersArticle(const S& AStocke, TypeResponsable& AArticle, uint8_t AAction) {
        const TypeTablesResponsable& t = FTables;
        AArticle.Ident = AStocke.Ident;
        AArticle.Nom = AStocke.Nom;
        AArticle.Prenoms = AStocke.Prenoms;
        AArticle.NumeroSituation = Lire(t.Situations, AStocke.IdentSituation);
        AArticle.NumeroCivilite = Lire(t.Civilites, AStocke.IdentCivilite);
        AArticle.NumeroProfession = Lire(t.Professions, AStocke.IdentProfession);
        AArticle.IdPrv = AStocke.IdPrv;
        AArticle.EstDelegue = AStocke.EstDelegue;
        AArticle.DestinataireInfosGenerales = AStocke.DestinataireInfosGenerales;
        AArticle.NbEnfantsACharge = AStocke.NbEnfantsACharge;
        AArticle.NbEnfantsSecondDegre = AStocke.NbEnfantsSecondDegre;
        AArticle.NbEnfantsEtablissement = AStocke.NbEnfantsEtablissement;
        AArticle.NumeroAuthentifiant = Lire(t.Authentifiants, AStocke.IdentAuthentifiant, true);
        AArticle.NumeroAuthentifiantENT = Lire(t.Authentifiants, AStocke.IdentAuthentifiantENT, true);
        AArticle.NumeroAuthentifiantCAS = Lire(t.Authentifiants, AStocke.IdentAuthentifiantCAS);
        AArticle.NumeroCoordonnees = Lire(t.Coordonnees, AStocke.IdentCoordonnees);
        if (AAction == 0) AArticle.EstExtrait = true;
    }

    // The base's login queries of guardians; nil when none.
    TRequetesAuthentifiant* Requetes() const {
        auto* base = BaseXiBrvDe(FNet->BaseXi());
        return base ? base->RequetesAuthentifiantResponsable() : nullptr;
    }

    // A login row of an older guardian; one that cannot be made (a login another row holds
    // included: it is not computed again) is reported and left at 0.
    uint32_t Login(TypeGenreAuthentifiant AGenre, const TypeResponsable& AArticle, bool AMasquerMDP,
                   const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse) {
        const uint32_t numero = CreerLoginLu(Requetes(), FTables.Authentifiants, AArticle.Nom, AArticle.Prenoms,
                                             AGenre, AMasquerMDP, ALogin, AMotDePasse, TypeLoginLuPris::Refuser);
        if (numero == 0)
            AjouterResultatSous(FErreur,
                                NouvelleErreur(AGenre == GAut_ENT ? u"NumeroAuthentifiantENT pas cree"
                                                                  : u"NumeroAuthentifiant pas cree")
                                    .get(),
                                u"Pb conversion base");
        return numero;
    }

    // A new address row, or 0 when it cannot be made.
    uint32_t CreerCoordonnees(TypeCoordonnees ACoordonnees) {
        if (!FTables.Coordonnees) return 0;
        try {
            return FTables.Coordonnees->CreerArticle(ACoordonnees);
        } catch (const Exception&) {
            return 0;
        }
    }
    TypeCoordonnees CoordonneesDefaut() {
        TypeCoordonnees c{};
        if (FTables.Coordonnees) FTables.Coordonnees->RemplirArticleDefaut(c);
        return c;
    }

    const TypeTablesResponsable& Tables() const { return FTables; }

private:
    TNetXi* FNet;
    TypeTablesResponsable FTables;
    ComPtr<IResultat>& FErreur;
};

bool UnTexteRempli(std::initializer_list<const String*> ATextes) {
    for (const String* texte : ATextes)
        if (!texte->empty()) return true;
    return false;
}

} // namespace

// RESPONSABLE ------------------------------------------------------------------------------------

// The e-mail acceptance of an older guardian, for the links read after the guardians.
void AccepteEMailProf(TNetXi* ANetTable, uint32_t AIdent, bool AAccepte) {
    TDictionnaireConvertisseurs* dictionnaire = ANetTable->DictionnaireConvertisseurs();
    if (auto* convertisseur = dictionnaire ? dynamic_cast<TConvertisseurRespAccepteEMailProf*>(dictionnaire->Get(
                                                 convertisseurs_famille::SResponsableAccepteEMailProf))
                                           : nullptr)
        convertisseur->AjouterTranslation(AIdent, AAccepte);
}

void TNetResponsable::StockeVersArticle(const TypeNetResponsable& AStocke, TypeResponsable& AArticle, uint8_t AAction,
                                        ComPtr<IResultat>& AErreur) {
    TReferencesResponsable r(Net(), AErreur);
    r.CommunsVersArticle(AStocke, AArticle, AAction);
    AArticle.NumeroRazeVer = r.Lire(r.Tables().RazeVer, AStocke.IdentRazeVer);
    AArticle.IdentSconet = AStocke.IdentSconet;
}

void TNetResponsable::ArticleVersStocke(const TypeResponsable& AArticle, TypeNetResponsable& AStocke, uint8_t,
                                        uint32_t, ComPtr<IResultat>& AErreur) {
    TReferencesResponsable r(Net(), AErreur);
    const TypeTablesResponsable& t = r.Tables();
    AStocke = TypeNetResponsable{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Nom = AArticle.Nom;
    AStocke.Prenoms = AArticle.Prenoms;
    AStocke.IdentSituation = r.Ecrire(t.Situations, AArticle.NumeroSituation);
    AStocke.IdentCivilite = r.Ecrire(t.Civilites, AArticle.NumeroCivilite);
    AStocke.IdentProfession = r.Ecrire(t.Professions, AArticle.NumeroProfession);
    AStocke.IdPrv = AArticle.IdPrv;
    AStocke.EstDelegue = AArticle.EstDelegue;
    AStocke.DestinataireInfosGenerales = AArticle.DestinataireInfosGenerales;
    AStocke.NbEnfantsACharge = AArticle.NbEnfantsACharge;
    AStocke.NbEnfantsSecondDegre = AArticle.NbEnfantsSecondDegre;
    AStocke.NbEnfantsEtablissement = AArticle.NbEnfantsEtablissement;
    AStocke.IdentAuthentifiant = r.Ecrire(t.Authentifiants, AArticle.NumeroAuthentifiant, true);
    AStocke.IdentAuthentifiantENT = r.Ecrire(t.Authentifiants, AArticle.NumeroAuthentifiantENT, true);
    AStocke.IdentAuthentifiantCAS = r.Ecrire(t.Authentifiants, AArticle.NumeroAuthentifiantCAS);
    AStocke.IdentCoordonnees = r.Ecrire(t.Coordonnees, AArticle.NumeroCoordonnees);
    AStocke.IdentRazeVer = r.Ecrire(t.RazeVer, AArticle.NumeroRazeVer);
    AStocke.IdentSconet = AArticle.IdentSconet;
}

void TNetResponsableAvant22::StockeVersArticle(const TypeNetResponsableAvant22& AStocke, TypeResponsable& AArticle,
                                               uint8_t AAction, ComPtr<IResultat>& AErreur) {
    TReferencesResponsable r(Net(), AErreur);
    r.CommunsVersArticle(AStocke, AArticle, AAction);
    AArticle.NumeroRazeVer = r.Lire(r.Tables().RazeVer, AStocke.IdentRazeVer);
}

void TNetResponsableAvant21::StockeVersArticle(const TypeNetResponsableAvant21& AStocke, TypeResponsable& AArticle,
                                               uint8_t AAction, ComPtr<IResultat>& AErreur) {
    TReferencesResponsable r(Net(), AErreur);
    r.CommunsVersArticle(AStocke, AArticle, AAction);
}

void TNetResponsableTlxAvant2000::StockeVersArticle(const TypeNetResponsableTlxAvant2000& AStocke,
                                                    TypeResponsable& AArticle, uint8_t AAction,
                                                    ComPtr<IResultat>& AErreur) {
    TReferencesResponsable r(Net(), AErreur);
    r.CommunsVersArticle(AStocke, AArticle, AAction);
}

void TNetResponsableTlxAvant1600::StockeVersArticle(const TypeNetResponsableTlxAvant1600& AStocke,
                                                    TypeResponsable& AArticle, uint8_t,
                                                    ComPtr<IResultat>& AErreur) {
    TReferencesResponsable r(Net(), AErreur);
    const TypeTablesResponsable& t = r.Tables();
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = TexteStocke(AStocke.Nom);
    AArticle.Prenoms = TexteStocke(AStocke.Prenoms);
    AArticle.NbEnfantsACharge = uint32_t(AStocke.NbEnfantsACharge);
    AArticle.NbEnfantsSecondDegre = uint32_t(AStocke.NbEnfantsACharge2ndDeg);
    AArticle.EstDelegue = AStocke.EstDelegue;
    AArticle.IdPrv = AStocke.IdPrv;
    AArticle.NumeroCivilite = r.Lire(t.Civilites, AStocke.IdentCivilite);
    AArticle.NumeroSituation = r.Lire(t.Situations, AStocke.IdentSituation);
    AArticle.NumeroProfession = r.Lire(t.Professions, AStocke.IdentProfession);
    TXiClientServeur_* villes = TableDeBase<TXiVille>(Net());
    TXiClientServeur_* pays = TableDeBase<TXiPays>(Net());
    const uint32_t ville = r.Lire(villes, AStocke.IdentVille);
    const uint32_t numeroPays = r.Lire(pays, AStocke.IdentPays);
    // The logins these bases did not keep: the own one with a drawn password, the ENT one
    // without.
    AArticle.NumeroAuthentifiant = r.Login(GAut_Brivel, AArticle, true, {}, {});
    AArticle.NumeroAuthentifiantENT = r.Login(GAut_ENT, AArticle, false, {}, {});
    // The address kept inside the guardian, when there is one.
    TypeCoordonnees c = r.CoordonneesDefaut();
    c.Adresse1 = TexteStocke(AStocke.Adresse1);
    c.Adresse2 = TexteStocke(AStocke.Adresse2);
    c.Adresse3 = TexteStocke(AStocke.Adresse3);
    c.Adresse4 = TexteStocke(AStocke.Adresse4);
    c.CodePostal = TexteStocke(AStocke.CodePostal);
    c.Email = TexteStocke(AStocke.EMail);
    c.TelephoneFixe = TexteStocke(AStocke.Telephone);
    c.TelephonePortable.Numero = TexteStocke(AStocke.TelephonePortable);
    c.AutreTelephone = TexteStocke(AStocke.AutreTelephone);
    const bool avecAdresse = UnTexteRempli({&c.Adresse1, &c.Adresse2, &c.Adresse3, &c.Adresse4, &c.CodePostal,
                                            &c.Email, &c.TelephoneFixe, &c.TelephonePortable.Numero,
                                            &c.AutreTelephone}) ||
                             AStocke.IdentVille != 0 || AStocke.IdentPays != 0 || AStocke.AvecSMS;
    AArticle.NumeroCoordonnees = 0;
    if (avecAdresse) {
        c.NumeroVille = ville;
        c.NumeroPays = numeroPays;
        c.SMSAutorise = AStocke.AvecSMS;
        c.AdressePrivee = AStocke.AdressePrivee;
        c.EmailAutorise = !Trim(c.Email).empty();
        AArticle.NumeroCoordonnees = r.CreerCoordonnees(c);
    }
    AccepteEMailProf(Net(), AStocke.Ident, false);
}

void TNetResponsableVRTAvant12_0_0::StockeVersArticle(const TypeNetResponsableVrtAvant12& AStocke,
                                                      TypeResponsable& AArticle, uint8_t,
                                                      ComPtr<IResultat>& AErreur) {
    TReferencesResponsable r(Net(), AErreur);
    const TypeTablesResponsable& t = r.Tables();
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = TexteStocke(AStocke.Nom);
    AArticle.Prenoms = TexteStocke(AStocke.Prenoms);
    AArticle.IdPrv = AStocke.IdentSconet;
    AArticle.NbEnfantsACharge = AStocke.NbEnfantsACharge;
    AArticle.NbEnfantsSecondDegre = AStocke.NbEnfantsSecondDegre;
    AArticle.NbEnfantsEtablissement = AStocke.NbEnfantsEtablissement;
    AArticle.NumeroSituation = r.Lire(t.Situations, AStocke.IdentSituation);
    AArticle.NumeroProfession = r.Lire(t.Professions, AStocke.IdentProfession);
    const uint32_t civilite = r.Lire(t.Civilites, AStocke.IdentCivilite);
    if (t.Civilites && t.Civilites->ANomRenseigne(civilite)) AArticle.NumeroCivilite = civilite;
    // The logins kept enciphered in the older form, compared ignoring case and accents.
    TypeLoginChiffre login(AStocke.Login);
    TypeMotDePasseChiffre motDePasse(AStocke.MotDePasse);
    login.FModeComparaison = 3;
    motDePasse.FModeComparaison = 3;
    AArticle.NumeroAuthentifiant = r.Login(GAut_Brivel, AArticle, AStocke.MasquerMDP, login, motDePasse);
    TypeLoginChiffre loginENT(AStocke.LoginENT);
    loginENT.FModeComparaison = 3;
    TypeMotDePasseChiffre motDePasseENT = MotDePasseNouveauLoginLu(r.Requetes(), GAut_ENT);
    motDePasseENT.FModeComparaison = 3;
    AArticle.NumeroAuthentifiantENT = r.Login(GAut_ENT, AArticle, AStocke.MasquerMDP, loginENT, motDePasseENT);
    const uint32_t pays = r.Lire(TableDeBase<TXiPays>(Net()), AStocke.IdentPays);
    TypeCoordonnees c = r.CoordonneesDefaut();
    c.Adresse1 = TexteStocke(AStocke.Adresse1);
    c.Adresse2 = TexteStocke(AStocke.Adresse2);
    c.Adresse3 = TexteStocke(AStocke.Adresse3);
    c.Adresse4 = TexteStocke(AStocke.Adresse4);
    c.CodePostal = TexteStocke(AStocke.CodePostal);
    const String ville = TexteStocke(AStocke.Ville);
    c.Email = TexteStocke(AStocke.Email);
    c.TelephoneFixe = TexteStocke(AStocke.TelephoneFixe);
    c.TelephonePortable = {TexteStocke(AStocke.TelephonePortable.Indicatif),
                           TexteStocke(AStocke.TelephonePortable.Numero)};
    c.AutreTelephone = TexteStocke(AStocke.TelephoneBureau);
    const bool avecAdresse = UnTexteRempli({&c.Adresse1, &c.Adresse2, &c.Adresse3, &c.Adresse4, &c.CodePostal,
                                            &ville, &c.Email, &c.AutreTelephone, &c.TelephonePortable.Numero,
                                            &c.TelephoneFixe}) ||
                             pays != 0;
    AArticle.NumeroCoordonnees = 0;
    if (avecAdresse) {
        VilleDepartementDepuisLibelle(Net(), ville, c.NumeroVille, c.NumeroDepartement);
        c.NumeroPays = pays;
        c.SMSAutorise = AStocke.SMSAutorise;
        c.EmailAutorise = AStocke.EmailAutorise || AStocke.EmailProfAutorise;
        c.AdressePrivee = AStocke.AdressePrivee;
        AArticle.NumeroCoordonnees = r.CreerCoordonnees(c);
    }
    AccepteEMailProf(Net(), AStocke.Ident, AStocke.EmailProfAutorise);
}

TNetXi* TInstanciateurResponsable::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetResponsable::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetResponsableTlxAvant1600::ClassInfo;
    else if (base.ProduitAvant(PVQ_TLX, {20}))
        classe = &TNetResponsableTlxAvant2000::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetResponsableVRTAvant12_0_0::ClassInfo;
    else if (base.Avant({21}))
        classe = &TNetResponsableAvant21::ClassInfo;
    else if (base.Avant({22}))
        classe = &TNetResponsableAvant22::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiResponsable>(), u"RESPONSABLE",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {11, 0, 0, 0}));
    // Stores that the conversions of the read fill and consult; a base reads several files in
    // its life, the first registration of a name stays.
    if (net)
        if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs()) {
            if (!dictionnaire->ContainsKey(convertisseurs_ville::SVilleDepartementAvantBrivel))
                dictionnaire->AjouterConvertisseur(convertisseurs_ville::SVilleDepartementAvantBrivel,
                                                   new TConvertisseurVilleDepartement(ANetBase->BaseXi()));
            if (!dictionnaire->ContainsKey(convertisseurs_famille::SResponsableAccepteEMailProf))
                dictionnaire->AjouterConvertisseur(convertisseurs_famille::SResponsableAccepteEMailProf,
                                                   new TConvertisseurRespAccepteEMailProf);
        }
    return net;
}

// CIVILITE ---------------------------------------------------------------------------------------

void TNetCivilite::StockeVersArticle(const TypeNetCivilite& AStocke, TypeCivilite& AArticle, uint8_t,
                                     ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    const uint8_t origine = uint8_t(AStocke.OrigineCreation);
    AArticle.OrigineCreation =
        origine <= OCC_Pre_MonsieurMadame ? TypeOrigineCreationCivilite(origine) : OCC_Utilisateur;
    AArticle.Nom = AStocke.Nom;
}

void TNetCivilite::ArticleVersStocke(const TypeCivilite& AArticle, TypeNetCivilite& AStocke, uint8_t, uint32_t,
                                     ComPtr<IResultat>&) {
    AStocke = {AArticle.Ident, uint32_t(AArticle.OrigineCreation), AArticle.Nom};
}

void TNetCiviliteVRTAvant12_0_0::StockeVersArticle(const TypeNetCiviliteVRTAvant12_0_0& AStocke,
                                                   TypeCivilite& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = TexteStocke(AStocke.Nom);
    AArticle.OrigineCreation =
        TXiCivilite::OrigineCreationDepuisTexteParPays(AArticle.Nom, TXiCivilite::FormatNotesAvant12);
}

void TNetCiviliteTlxAvant1600::StockeVersArticle(const TypeNetCiviliteTlxAvant1600& AStocke, TypeCivilite& AArticle,
                                                 uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = TexteStocke(AStocke.Libelle);
    AArticle.OrigineCreation =
        TXiCivilite::OrigineCreationDepuisTexteParPays(AArticle.Nom, TXiCivilite::FormatTlxAvant16);
}

void TGestionnaireArticlesInitiauxCivilite::Preparer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiCivilite>() : nullptr;
    if (!table) return;
    try {
        table->TrouverOuCreerPredefinies(ARechercheSeule, FRenommerCouple);
    } catch (const Exception&) {
    }
}

TNetXi* TInstanciateurCivilite::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetCivilite::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetCiviliteVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetCiviliteTlxAvant1600::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiCivilite>(), u"CIVILITE",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {}));
    DeclarerGestionnaireArticlesInitiaux(
        ANetBase, ClassOf<TXiCivilite>(),
        new TGestionnaireArticlesInitiauxCivilite(ANetBase->BaseXi(), base.ProduitAvant(PVQ_TLX, {16})));
    return net;
}

// LIENPARENTE, PROFESSION, SITUATION -------------------------------------------------------------

TNetXi* TInstanciateurLienParente::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe =
        base.Avant({20}) ? &TNetLienParenteBrvAvant2000::ClassInfo : &TNetLienParente::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiLienParente>(), u"LIENPARENTE",
                           base.VersionMinimale({20, 0, 0, 0}, {14, 0, 0, 0}, {10, 0, 0, 0}));
}

TNetXi* TInstanciateurProfession::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetProfession::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetProfessionTlxAvant1600::ClassInfo;
    else if (base.Avant({20}))
        classe = &TNetProfessionBrvAvant2000::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiProfession>(), u"PROFESSION",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {10, 0, 0, 0}));
}

TNetXi* TInstanciateurSituation::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetSituation::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetSituationTlxAvant1600::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetSituationVRTAvant12_0_0::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiSituation>(), u"SITUATION",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {}));
}

// COORDONNEES ------------------------------------------------------------------------------------

void TNetCoordonnees::StockeVersArticle(const TypeNetCoordonnees& AStocke, TypeCoordonnees& AArticle, uint8_t,
                                        ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Adresse1 = AStocke.Adresse1;
    AArticle.Adresse2 = AStocke.Adresse2;
    AArticle.Adresse3 = AStocke.Adresse3;
    AArticle.Adresse4 = AStocke.Adresse4;
    AArticle.CodePostal = AStocke.CodePostal;
    AArticle.NumeroVille = LireReference(Net(), TableDeBase<TXiVille>(Net()), AStocke.IdentVille, false, AErreur);
    AArticle.NumeroDepartement =
        LireReference(Net(), TableDeBase<TXiDepartement>(Net()), AStocke.IdentDepartement, false, AErreur);
    AArticle.NumeroPays = LireReference(Net(), TableDeBase<TXiPays>(Net()), AStocke.IdentPays, false, AErreur);
    AArticle.AdressePrivee = AStocke.AdressePrivee;
    AArticle.TelephoneFixe = AStocke.TelephoneFixe;
    AArticle.TelephonePortable = {AStocke.TelephonePortable.Indicatif, AStocke.TelephonePortable.Numero};
    AArticle.SMSAutorise = AStocke.SMSAutorise;
    AArticle.AutreTelephone = AStocke.AutreTelephone;
    AArticle.Email = AStocke.EMail;
    AArticle.EmailAutorise = AStocke.EMailAutorise;
    AArticle.CourrierPapierAutorise = AStocke.CourrierPapierAutorise;
    AArticle.SiteInternet = AStocke.SiteInternet;
}

void TNetCoordonnees::ArticleVersStocke(const TypeCoordonnees& AArticle, TypeNetCoordonnees& AStocke, uint8_t,
                                        uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetCoordonnees{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Adresse1 = AArticle.Adresse1;
    AStocke.Adresse2 = AArticle.Adresse2;
    AStocke.Adresse3 = AArticle.Adresse3;
    AStocke.Adresse4 = AArticle.Adresse4;
    AStocke.CodePostal = AArticle.CodePostal;
    AStocke.IdentVille = EcrireReference(Net(), TableDeBase<TXiVille>(Net()), AArticle.NumeroVille, false, AErreur);
    AStocke.IdentDepartement =
        EcrireReference(Net(), TableDeBase<TXiDepartement>(Net()), AArticle.NumeroDepartement, false, AErreur);
    AStocke.IdentPays = EcrireReference(Net(), TableDeBase<TXiPays>(Net()), AArticle.NumeroPays, false, AErreur);
    AStocke.AdressePrivee = AArticle.AdressePrivee;
    AStocke.TelephoneFixe = AArticle.TelephoneFixe;
    AStocke.TelephonePortable = {AArticle.TelephonePortable.Indicatif, AArticle.TelephonePortable.Numero};
    AStocke.SMSAutorise = AArticle.SMSAutorise;
    AStocke.AutreTelephone = AArticle.AutreTelephone;
    AStocke.EMail = AArticle.Email;
    AStocke.EMailAutorise = AArticle.EmailAutorise;
    AStocke.CourrierPapierAutorise = AArticle.CourrierPapierAutorise;
    AStocke.SiteInternet = AArticle.SiteInternet;
}

TNetXi* TInstanciateurCoordonnees::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetCoordonnees::ClassInfo, ClassOf<TXiCoordonnees>(), u"COORDONNEES",
                           base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
}
