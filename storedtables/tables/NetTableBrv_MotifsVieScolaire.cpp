#include "storedtables/tables/NetTableBrv_MotifsVieScolaire.h"

#include "data/persistence/NetBase.h"
#include "foundation/text/ChainesRessources.h"
#include "foundation/text/Comparaisons.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_SMSType.h"

TLX_CLASS_IMPL(TNetMotifAbsenceEleve)
TLX_CLASS_IMPL(TNetMotifAbsenceEleveVRTAvantBrivel)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxMotifAbsenceEleve)
TLX_CLASS_IMPL(TNetMotifAbsenceRessource)
TLX_CLASS_IMPL(TNetMotifAbsenceRessourceTlxAvantBrivel)
TLX_CLASS_IMPL(TNetMotifAbsenceRessourceVRTAvantBRIVEL)
TLX_CLASS_IMPL(TNetMotifAbsenceProfesseurVRTAvant12_0_0)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxMotifAbsenceRessource)
TLX_CLASS_IMPL(TNetMotifRetard)
TLX_CLASS_IMPL(TNetMotifRetardVRTAvantBrivel)
TLX_CLASS_IMPL(TNetMotifRetardVRTAvant12_0_0)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxMotifRetard)
TLX_CLASS_IMPL(TNetNaturePunition)
TLX_CLASS_IMPL(TNetNaturePunitionVRTAvantBrivel)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxNaturePunition)
TLX_CLASS_IMPL(TNetNatureSanction)
TLX_CLASS_IMPL(TNetNatureSanctionBrvAvant22_0_0)
TLX_CLASS_IMPL(TNetNatureSanctionVRTAvantBrivel)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxNatureSanction)

namespace {

TLX_RESOURCESTRING(NetTableBrv_MotifsVieScolaire, RS_RetardConvocation, u"CONVOCATION ADMINISTRATIVE")
TLX_RESOURCESTRING(NetTableBrv_MotifsVieScolaire, RS_RetardDivers, u"DIVERS")
TLX_RESOURCESTRING(NetTableBrv_MotifsVieScolaire, RS_RetardReveil, u"PROBLEME DE REVEIL")
TLX_RESOURCESTRING(NetTableBrv_MotifsVieScolaire, RS_RetardTransport, u"PROBLEME DE TRANSPORT")
TLX_RESOURCESTRING(NetTableBrv_MotifsVieScolaire, RS_RetardFamille, u"RAISONS FAMILIALES")
TLX_RESOURCESTRING(NetTableBrv_MotifsVieScolaire, RS_RetardAssistante, u"RDV ASSISTANTE SOCIALE")
TLX_RESOURCESTRING(NetTableBrv_MotifsVieScolaire, RS_RetardCOP, u"RDV COP")
TLX_RESOURCESTRING(NetTableBrv_MotifsVieScolaire, RS_RetardMedecinScolaire, u"RDV MEDECIN SCOLAIRE")
TLX_RESOURCESTRING(NetTableBrv_MotifsVieScolaire, RS_RetardMedical, u"RDV MEDICAL EXTERIEUR")
TLX_RESOURCESTRING(NetTableBrv_MotifsVieScolaire, RS_RetardReunion, u"REUNION (AUTRE)")
TLX_RESOURCESTRING(NetTableBrv_MotifsVieScolaire, RS_RetardDelegue, u"REUNION DELEGUE")
TLX_RESOURCESTRING(NetTableBrv_MotifsVieScolaire, RS_RetardFSE, u"REUNION FSE")
TLX_RESOURCESTRING(NetTableBrv_MotifsVieScolaire, RS_RetardSansExcuses, u"SANS EXCUSES")
TLX_RESOURCESTRING(NetTableBrv_MotifsVieScolaire, RS_PunitionExclusionCours, u"Exclusion de cours")
TLX_RESOURCESTRING(NetTableBrv_MotifsVieScolaire, RS_PunitionRetenue, u"Retenue")
TLX_RESOURCESTRING(NetTableBrv_MotifsVieScolaire, RS_PunitionTIG, u"TIG")
TLX_RESOURCESTRING(NetTableBrv_MotifsVieScolaire, RS_PunitionDevoir, u"Devoir supplémentaire")
TLX_RESOURCESTRING(NetTableBrv_MotifsVieScolaire, RS_SanctionAvertissement, u"Avertissement")
TLX_RESOURCESTRING(NetTableBrv_MotifsVieScolaire, RS_SanctionBlame, u"Blâme")
TLX_RESOURCESTRING(NetTableBrv_MotifsVieScolaire, RS_SanctionExclusionEtablissement,
                   u"Exclusion temporaire de l'établissement")
TLX_RESOURCESTRING(NetTableBrv_MotifsVieScolaire, RS_SanctionExclusionClasse, u"Exclusion temporaire de la classe")
TLX_RESOURCESTRING(NetTableBrv_MotifsVieScolaire, RS_SanctionExclusionDefinitive, u"Exclusion définitive")
TLX_RESOURCESTRING(NetTableBrv_MotifsVieScolaire, RS_SanctionExclusionInternat, u"Exclusion Internat")
TLX_RESOURCESTRING(NetTableBrv_MotifsVieScolaire, RS_SanctionExclusionDP, u"Exclusion DP")
TLX_RESOURCESTRING(NetTableBrv_MotifsVieScolaire, RS_SanctionResponsabilisation, u"Mesure de responsabilisation")

// The colours of the examples, one after the other.
constexpr TColor cCouleursExemples[] = {0xFFFF00, 0xFF00FF, 0xFF0000, 0x00FFFF, 0x00FF00, 0x0000FF,
                                        0x808000, 0x800080, 0x800000, 0x008000, 0x008080, 0x000080};

uint32_t LireLettreType(TNetXi* ANet, uint32_t AIdent, ComPtr<IResultat>& AErreur) {
    return LireReference(ANet, TableDeBase<TXiLettreType>(ANet), AIdent, false, AErreur);
}
uint32_t LireSMSType(TNetXi* ANet, uint32_t AIdent, ComPtr<IResultat>& AErreur) {
    return LireReference(ANet, TableDeBase<TXiSMSType>(ANet), AIdent, false, AErreur);
}
uint32_t EcrireLettreType(TNetXi* ANet, uint32_t ANumero, ComPtr<IResultat>& AErreur) {
    return EcrireReference(ANet, TableDeBase<TXiLettreType>(ANet), ANumero, false, AErreur);
}
uint32_t EcrireSMSType(TNetXi* ANet, uint32_t ANumero, ComPtr<IResultat>& AErreur) {
    return EcrireReference(ANet, TableDeBase<TXiSMSType>(ANet), ANumero, false, AErreur);
}

// The predefined row of a table whose origin index and label index find it: by origin, else
// by label (then given the origin unless only looking), else made from the model unless only
// looking. A failure of this row leaves 0 or the row as it was found.
template <class T, class E>
uint32_t AssurerPredefini(TXiClientServeur<T>& ATable, TIndexComparaison<T>* AIndexOrigine,
                          TIndexComparaison<T>* AIndexLibelle, const T& AModele, E AOrigine, bool ARechercheSeule) {
    return TrouverOuCreerPredefini(ATable, AIndexOrigine, AIndexLibelle, AModele, AOrigine, ARechercheSeule, false);
}

// Drops the characters of code 32 or less at both ends.
StringView SansBlancs(StringView ATexte) {
    size_t debut = 0, fin = ATexte.size();
    while (debut < fin && ATexte[debut] <= 32) ++debut;
    while (fin > debut && ATexte[fin - 1] <= 32) --fin;
    return ATexte.substr(debut, fin - debut);
}

} // namespace

// Reasons of pupils' absences ----------------------------------------------------------------

void TNetMotifAbsenceEleve::StockeVersArticle(const TypeNetMotifAbsenceEleve& AStocke, TypeMotifAbsenceEleve& AArticle,
                                              uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Code = AStocke.Code;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.Couleur = AStocke.Couleur;
    AArticle.Sante = AStocke.Sante;
    AArticle.Recevable = AStocke.Recevable;
    AArticle.HorsEtablissement = AStocke.HorsEtablissement;
    AArticle.NumeroLettreType = LireLettreType(Net(), AStocke.IdentLettreType, AErreur);
    AArticle.Dispense = AStocke.Dispense;
    AArticle.NumeroSMSType = LireSMSType(Net(), AStocke.IdentSMSType, AErreur);
}

void TNetMotifAbsenceEleve::ArticleVersStocke(const TypeMotifAbsenceEleve& AArticle, TypeNetMotifAbsenceEleve& AStocke,
                                              uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.OrigineCreation = AArticle.OrigineCreation;
    AStocke.Code = AArticle.Code;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.Couleur = AArticle.Couleur;
    AStocke.Sante = AArticle.Sante;
    AStocke.Recevable = AArticle.Recevable;
    AStocke.HorsEtablissement = AArticle.HorsEtablissement;
    AStocke.IdentLettreType = EcrireLettreType(Net(), AArticle.NumeroLettreType, AErreur);
    AStocke.Dispense = AArticle.Dispense;
    AStocke.IdentSMSType = EcrireSMSType(Net(), AArticle.NumeroSMSType, AErreur);
}

void TNetMotifAbsenceEleveVRTAvantBrivel::StockeVersArticle(const TypeNetMotifAbsenceEleveVRTAvantBrivel& AStocke,
                                                            TypeMotifAbsenceEleve& AArticle, uint8_t,
                                                            ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Code = TexteStocke(AStocke.Code);
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.OrigineCreation = TXiMotifAbsenceEleve::OrigineDeLibelleMotifAbsence(AArticle.Libelle);
    AArticle.Couleur = AStocke.Couleur;
    AArticle.Sante = AStocke.Sante;
    AArticle.Recevable = AStocke.Recevable;
    AArticle.HorsEtablissement = AStocke.HorsEtablissement;
    AArticle.NumeroLettreType = LireLettreType(Net(), AStocke.IdentLettreType, AErreur);
    AArticle.Dispense = AStocke.Dispense;
    AArticle.NumeroSMSType = LireSMSType(Net(), AStocke.IdentSMSType, AErreur);
}

void TGestionnaireArticlesInitiauxMotifAbsenceEleve::CreerSiVide(uint32_t ANombreAvant) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiMotifAbsenceEleve>() : nullptr;
    if (!table || ANombreAvant != 0) return;
    static const struct {
        const char16_t* Code;
        const char16_t* Libelle;
    } exemples[] = {
        {u"99", u"INFIRMERIE"},
        {u"MA", u"MALADIE AVEC CERTIFICAT"},
        {u"ML", u"MALADIE SANS CERTIFICAT"},
        {u"RM", u"RDV MEDICAL EXTERIEUR"},
        {u"VM", u"VISITE MEDICALE"},
        {u"CA", u"CONVOCATION ADMINISTRATIV"},
        {u"DI", u"DIVERS"},
        {u"ET", u"EXCLUSION TEMPORAIRE"},
        {u"TR", u"PROBLEME DE TRANSPORT"},
        {u"RF", u"RAISON FAMILIALE"},
        {u"RA", u"RDV ASSISTANTE SOCIALE"},
        {u"RC", u"RDV COP"},
        {u"RE", u"REUNION (AUTRE)"},
        {u"RD", u"REUNION DELEGUES"},
        {u"RF", u"REUNION FSE"},
        {u"SE", u"SANS EXCUSES"},
        {u"SS", u"SORTIE SCOLAIRE OU PEDAGO"},
        {u"ST", u"STAGE EN ENTREPRISE"},
    };
    static const char16_t* const dansEtablissement[] = {u"REUNION FSE",     u"REUNION DELEGUES",
                                                         u"INFIRMERIE",      u"VISITE MEDICALE",
                                                         u"RDV ASSISTANTE SOCIALE", u"CONVOCATION ADMINISTRATIV",
                                                         u"RDV COP"};
    for (size_t i = 0; i < std::size(exemples); ++i) {
        const String libelle = exemples[i].Libelle;
        TypeMotifAbsenceEleve modele;
        table->RemplirArticleDefaut(modele);
        modele.Code = exemples[i].Code;
        modele.Libelle = libelle;
        modele.Couleur = cCouleursExemples[i % std::size(cCouleursExemples)];
        modele.Sante = i < 5;
        modele.Recevable = libelle != u"SANS EXCUSES";
        modele.HorsEtablissement = std::none_of(std::begin(dansEtablissement), std::end(dansEtablissement),
                                                [&](const char16_t* t) { return libelle == t; });
        modele.Dispense = false;
        modele.NumeroLettreType = 0;
        modele.NumeroSMSType = 0;
        const auto origine = TypeOrigineCreationMotifAbsenceEleve(i + 1);
        ArticleInitialTraite(false, AssurerPredefini(*table, table->IndexOrigine, table->IndexLibelle, modele,
                                                     origine, false));
    }
}

TNetXi* TInstanciateurMotifAbsenceEleve::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetMotifAbsenceEleve::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {20})) classe = &TNetMotifAbsenceEleveVRTAvantBrivel::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiMotifAbsenceEleve>(), u"MOTIFABSENCEELEVE",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiMotifAbsenceEleve>(),
                                         new TGestionnaireArticlesInitiauxMotifAbsenceEleve(ANetBase->BaseXi()));
    return net;
}

// Reasons of resources' absences -------------------------------------------------------------

void TMotifsAbsenceParDefaut::GetLibelle(uint8_t AFlag, String& ALibelle) {
    const uint8_t flag = AFlag & 0x7F;
    if (flag == 0)
        ALibelle.clear();
    else if (flag < NombreOriginesMotifAbsenceRessource)
        ALibelle = TXiMotifAbsenceRessource::LibelleMotifStandard(TypeOrigineCreationMotifAbsenceRessource(flag));
}

TypeOrigineCreationMotifAbsenceRessource TMotifsAbsenceParDefaut::OrigineDeLibelle(const String& ALibelle) {
    const StringView libelle = SansBlancs(ALibelle);
    for (uint8_t flag = 1; flag < NombreOriginesMotifAbsenceRessource; ++flag) {
        String predefini;
        GetLibelle(flag, predefini);
        if (ComparerSansCasseNiAccents(libelle, SansBlancs(predefini)) == 0)
            return TypeOrigineCreationMotifAbsenceRessource(flag);
    }
    return OCMAR_Utilisateur;
}

namespace {

// The repair of the reasons of the marks product's older layouts: a reason whose label is a
// predefined one becomes that reason, under the predefined text.
void ReparerMotifAbsenceRessource(TypeMotifAbsenceRessource& AArticle) {
    AArticle.StatutDEP = depAucun;
    AArticle.OrigineCreation = TMotifsAbsenceParDefaut::OrigineDeLibelle(AArticle.Libelle);
    if (AArticle.OrigineCreation != OCMAR_Utilisateur)
        TMotifsAbsenceParDefaut::GetLibelle(AArticle.OrigineCreation, AArticle.Libelle);
}

void StatutsProfesseurSeul(TypeMotifAbsenceRessource& AArticle, TypeStatutMotif AStatut) {
    for (TypeGenreRessource genre : {Professeur, Groupe, Classe, PartieDivision, Salle})
        AArticle.StatutMotif[genre] = SMAucun;
    AArticle.StatutMotif[Professeur] = AStatut;
}

} // namespace

void TNetMotifAbsenceRessource::StockeVersArticle(const TypeNetMotifAbsenceRessource& AStocke,
                                                  TypeMotifAbsenceRessource& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetMotifAbsenceRessource::ArticleVersStocke(const TypeMotifAbsenceRessource& AArticle,
                                                  TypeNetMotifAbsenceRessource& AStocke, uint8_t, uint32_t,
                                                  ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetMotifAbsenceRessourceTlxAvantBrivel::StockeVersArticle(
    const TypeNetMotifAbsenceRessourceTlxAvantBrivel& AStocke, TypeMotifAbsenceRessource& AArticle, uint8_t,
    ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.CouleurMotif = AStocke.CouleurMotif;
    AArticle.StatutMotif = AStocke.StatutMotif;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.StatutDEP = AStocke.StatutDEP;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
}

void TNetMotifAbsenceRessourceVRTAvantBRIVEL::StockeVersArticle(
    const TypeNetMotifAbsenceRessourceVRTAvantBRIVEL& AStocke, TypeMotifAbsenceRessource& AArticle, uint8_t,
    ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.CouleurMotif = AStocke.CouleurMotif;
    // A byte beyond today's statuses is no status.
    StatutsProfesseurSeul(AArticle, AStocke.StatutMotif <= AbsEleve ? TypeStatutMotif(AStocke.StatutMotif) : SMAucun);
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    ReparerMotifAbsenceRessource(AArticle);
}

void TNetMotifAbsenceProfesseurVRTAvant12_0_0::StockeVersArticle(
    const TypeNetMotifAbsenceProfesseurVRTAvant12_0_0& AStocke, TypeMotifAbsenceRessource& AArticle, uint8_t,
    ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.CouleurMotif = AStocke.CouleurMotif;
    static constexpr TypeStatutMotif statuts[] = {Administratif, Personnel, Accompagnateur};
    StatutsProfesseurSeul(AArticle, AStocke.StatutMotif < std::size(statuts) ? statuts[AStocke.StatutMotif] : SMAucun);
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    ReparerMotifAbsenceRessource(AArticle);
}

void TGestionnaireArticlesInitiauxMotifAbsenceRessource::Preparer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiMotifAbsenceRessource>() : nullptr;
    if (table) table->TrouverOuCreerMotifsStandards(ARechercheSeule);
}

TNetXi* TInstanciateurMotifAbsenceRessource::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetMotifAbsenceRessource::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {20}))
        classe = &TNetMotifAbsenceRessourceTlxAvantBrivel::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetMotifAbsenceProfesseurVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetMotifAbsenceRessourceVRTAvantBRIVEL::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiMotifAbsenceRessource>(), u"MOTIFABSENCERESSOURCE",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiMotifAbsenceRessource>(),
                                         new TGestionnaireArticlesInitiauxMotifAbsenceRessource(ANetBase->BaseXi()));
    return net;
}

// Reasons of lateness ------------------------------------------------------------------------

void TNetMotifRetard::StockeVersArticle(const TypeNetMotifRetard& AStocke, TypeMotifRetard& AArticle, uint8_t,
                                        ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Code = AStocke.Code;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.Couleur = AStocke.Couleur;
    AArticle.NumeroLettreType = LireLettreType(Net(), AStocke.IdentLettreType, AErreur);
    AArticle.NumeroSMSType = LireSMSType(Net(), AStocke.IdentSMSType, AErreur);
    AArticle.Dispense = AStocke.Dispense;
}

void TNetMotifRetard::ArticleVersStocke(const TypeMotifRetard& AArticle, TypeNetMotifRetard& AStocke, uint8_t,
                                        uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.OrigineCreation = AArticle.OrigineCreation;
    AStocke.Code = AArticle.Code;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.Couleur = AArticle.Couleur;
    AStocke.IdentLettreType = EcrireLettreType(Net(), AArticle.NumeroLettreType, AErreur);
    AStocke.IdentSMSType = EcrireSMSType(Net(), AArticle.NumeroSMSType, AErreur);
    AStocke.Dispense = AArticle.Dispense;
}

namespace {

template <class S>
void MotifRetardAncienVersArticle(TNetXi* ANet, const S& AStocke, TypeMotifRetard& AArticle,
                                  ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Code = TexteStocke(AStocke.Code);
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.OrigineCreation = TXiMotifRetard::OrigineDeLibelleMotifRetard(AArticle.Libelle);
    AArticle.Couleur = AStocke.Couleur;
    AArticle.NumeroLettreType = LireLettreType(ANet, AStocke.IdentLettreType, AErreur);
    AArticle.NumeroSMSType = LireSMSType(ANet, AStocke.IdentSMSType, AErreur);
}

} // namespace

void TNetMotifRetardVRTAvantBrivel::StockeVersArticle(const TypeNetMotifRetardVRTAvantBrivel& AStocke,
                                                      TypeMotifRetard& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    MotifRetardAncienVersArticle(Net(), AStocke, AArticle, AErreur);
    // The stored exemption is kept, as the reasons of absences of the same layouts keep theirs.
    AArticle.Dispense = AStocke.Dispense;
}

void TNetMotifRetardVRTAvant12_0_0::StockeVersArticle(const TypeNetMotifRetardVRTAvant12_0_0& AStocke,
                                                      TypeMotifRetard& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    MotifRetardAncienVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TGestionnaireArticlesInitiauxMotifRetard::CreerSiVide(uint32_t ANombreAvant) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiMotifRetard>() : nullptr;
    if (!table || ANombreAvant != 0) return;
    static const struct {
        const char16_t* Code;
        const TChaineRessource* Libelle;
    } exemples[] = {
        {u"CA", &RS_RetardConvocation},   {u"DI", &RS_RetardDivers},       {u"PR", &RS_RetardReveil},
        {u"TR", &RS_RetardTransport},     {u"RF", &RS_RetardFamille},      {u"RA", &RS_RetardAssistante},
        {u"RC", &RS_RetardCOP},           {u"MS", &RS_RetardMedecinScolaire}, {u"RM", &RS_RetardMedical},
        {u"RE", &RS_RetardReunion},       {u"RD", &RS_RetardDelegue},      {u"RF", &RS_RetardFSE},
        {u"SE", &RS_RetardSansExcuses},
    };
    for (size_t i = 0; i < std::size(exemples); ++i) {
        TypeMotifRetard modele;
        table->RemplirArticleDefaut(modele);
        modele.Code = exemples[i].Code;
        modele.Libelle = LoadResString(*exemples[i].Libelle);
        modele.Couleur = cCouleursExemples[i % std::size(cCouleursExemples)];
        // The origin index of this table holds no row: the label finds the example.
        AssurerPredefini(*table, table->IndexOrigine, table->IndexLibelle, modele,
                         TypeOrigineCreationMotifRetard(i + 1), false);
    }
}

TNetXi* TInstanciateurMotifRetard::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetMotifRetard::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetMotifRetardVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetMotifRetardVRTAvantBrivel::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiMotifRetard>(), u"MOTIFRETARD",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiMotifRetard>(),
                                         new TGestionnaireArticlesInitiauxMotifRetard(ANetBase->BaseXi()));
    return net;
}

// Kinds of punishments -----------------------------------------------------------------------

void TNetNaturePunition::StockeVersArticle(const TypeNetNaturePunition& AStocke, TypeNaturePunition& AArticle,
                                           uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.GenrePunition = AStocke.GenrePunition;
    AArticle.NumeroLettreType = LireLettreType(Net(), AStocke.IdentLettreType, AErreur);
    AArticle.NumeroSMSType = LireSMSType(Net(), AStocke.IdentSMSType, AErreur);
}

void TNetNaturePunition::ArticleVersStocke(const TypeNaturePunition& AArticle, TypeNetNaturePunition& AStocke,
                                           uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.OrigineCreation = AArticle.OrigineCreation;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.GenrePunition = AArticle.GenrePunition;
    AStocke.IdentLettreType = EcrireLettreType(Net(), AArticle.NumeroLettreType, AErreur);
    AStocke.IdentSMSType = EcrireSMSType(Net(), AArticle.NumeroSMSType, AErreur);
}

void TNetNaturePunitionVRTAvantBrivel::StockeVersArticle(const TypeNetNaturePunitionVRTAvantBrivel& AStocke,
                                                         TypeNaturePunition& AArticle, uint8_t,
                                                         ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.OrigineCreation = TXiNaturePunition::OrigineDeLibelleNaturePunition(AArticle.Libelle);
    AArticle.GenrePunition = AStocke.GenrePunition;
    AArticle.NumeroLettreType = LireLettreType(Net(), AStocke.IdentLettreType, AErreur);
    AArticle.NumeroSMSType = LireSMSType(Net(), AStocke.IdentSMSType, AErreur);
}

void TGestionnaireArticlesInitiauxNaturePunition::Preparer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiNaturePunition>() : nullptr;
    if (!table) return;
    static const struct {
        TypeOrigineCreationNaturePunition Origine;
        TypeGenrePunition Genre;
        const TChaineRessource* Libelle;
    } predefinies[] = {
        {OCNP_Pre_ExclusionCours, GP_ExclusionCours, &RS_PunitionExclusionCours},
        {OCNP_Pre_Retenue, GP_Retenues, &RS_PunitionRetenue},
        {OCNP_Pre_TIG, GP_TIG, &RS_PunitionTIG},
        {OCNP_Pre_DevoirsSupp, GP_Devoir, &RS_PunitionDevoir},
    };
    for (const auto& p : predefinies) {
        TypeNaturePunition modele;
        table->RemplirArticleDefaut(modele);
        modele.Libelle = LoadResString(*p.Libelle);
        modele.GenrePunition = p.Genre;
        ArticleInitialTraite(ARechercheSeule, TrouverOuCreerPredefini(*table, table->IndexOrigine, table->IndexLibelle,
                                                                      modele, p.Origine, ARechercheSeule, false));
    }
}

TNetXi* TInstanciateurNaturePunition::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetNaturePunition::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {20})) classe = &TNetNaturePunitionVRTAvantBrivel::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiNaturePunition>(), u"NATUREPUNITION",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiNaturePunition>(),
                                         new TGestionnaireArticlesInitiauxNaturePunition(ANetBase->BaseXi()));
    return net;
}

// Kinds of sanctions -------------------------------------------------------------------------

using OCNS = TypeOrigineCreationNatureSanction;

void TNetNatureSanction::StockeVersArticle(const TypeNetNatureSanction& AStocke, TypeNatureSanction& AArticle,
                                           uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.GenreSanction = AStocke.GenreSanction;
    AArticle.NumeroLettreType = LireLettreType(Net(), AStocke.IdentLettreType, AErreur);
    AArticle.NumeroSMSType = LireSMSType(Net(), AStocke.IdentSMSType, AErreur);
}

void TNetNatureSanction::ArticleVersStocke(const TypeNatureSanction& AArticle, TypeNetNatureSanction& AStocke,
                                           uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.OrigineCreation = AArticle.OrigineCreation;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.GenreSanction = AArticle.GenreSanction;
    AStocke.IdentLettreType = EcrireLettreType(Net(), AArticle.NumeroLettreType, AErreur);
    AStocke.IdentSMSType = EcrireSMSType(Net(), AArticle.NumeroSMSType, AErreur);
}

void TNetNatureSanctionBrvAvant22_0_0::StockeVersArticle(const TypeNetNatureSanctionBrvAvant22_0_0& AStocke,
                                                         TypeNatureSanction& AArticle, uint8_t,
                                                         ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.NumeroLettreType = LireLettreType(Net(), AStocke.IdentLettreType, AErreur);
    AArticle.NumeroSMSType = LireSMSType(Net(), AStocke.IdentSMSType, AErreur);
    static constexpr struct {
        OCNS Origine;
        TypeGenreSanction Genre;
    } predefinies[] = {
        {OCNS::OCNS_Pre_Avertissement, GS_Avertissement},
        {OCNS::OCNS_Pre_Blame, GS_Blame},
        {OCNS::OCNS_Pre_ExclusionTemporaireEtablissement, GS_ExclusionTemporaireEtablissement},
        {OCNS::OCNS_Pre_ExclusionDefinitive, GS_ExclusionDefinitive},
        {OCNS::OCNS_Pre_ExclusionInternat, GS_ExclusionInternat},
        {OCNS::OCNS_Pre_ExclusionDP, GS_ExclusionDP},
    };
    if (AStocke.OrigineCreation >= 1 && AStocke.OrigineCreation <= std::size(predefinies)) {
        const auto& p = predefinies[AStocke.OrigineCreation - 1];
        AArticle.OrigineCreation = p.Origine;
        AArticle.GenreSanction = p.Genre;
        if (p.Origine == OCNS::OCNS_Pre_ExclusionTemporaireEtablissement)
            AArticle.Libelle = LoadResString(RS_SanctionExclusionEtablissement);
        return;
    }
    const String majuscules = AnsiUpperCase(AStocke.Libelle);
    if (AStocke.OrigineCreation == 0 && majuscules.find(u"EXCLUSION") != String::npos &&
        majuscules.find(u"CLASSE") != String::npos) {
        AArticle.OrigineCreation = OCNS::OCNS_Pre_ExclusionTemporaireClasse;
        AArticle.GenreSanction = GS_ExclusionTemporaireClasse;
        return;
    }
    // A user's kind, and so is an origin beyond those of before 22.
    static constexpr TypeGenreSanction genres[] = {
        GS_Avertissement, GS_Blame,      GS_ExclusionTemporaireEtablissement, GS_ExclusionDefinitive,
        GS_Autre_Exclusion, GS_ExclusionInternat, GS_ExclusionDP,            GS_Autre_Sanction};
    AArticle.OrigineCreation = OCNS::OCNS_Utilisateur;
    AArticle.GenreSanction = AStocke.GenreSanction < std::size(genres) ? genres[AStocke.GenreSanction] : GS_Autre_Sanction;
}

void TNetNatureSanctionVRTAvantBrivel::StockeVersArticle(const TypeNetNatureSanctionVRTAvantBrivel& AStocke,
                                                         TypeNatureSanction& AArticle, uint8_t,
                                                         ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.OrigineCreation = TXiNatureSanction::OrigineDeLibelleNatureSanction(AArticle.Libelle);
    static constexpr TypeGenreSanction genres[] = {
        GS_Autre_Sanction,          GS_Avertissement,     GS_Blame,       GS_ExclusionTemporaireEtablissement,
        GS_ExclusionTemporaireClasse, GS_ExclusionDefinitive, GS_ExclusionInternat, GS_ExclusionDP,
        GS_Responsabilisation};
    const size_t origine = size_t(AArticle.OrigineCreation);
    if (origine == 0)
        AArticle.GenreSanction = AStocke.GenreSanction == 4 ? GS_Autre_Exclusion : GS_Autre_Sanction;
    else
        AArticle.GenreSanction = origine < std::size(genres) ? genres[origine] : GS_Autre_Sanction;
    AArticle.NumeroLettreType = LireLettreType(Net(), AStocke.IdentLettreType, AErreur);
    AArticle.NumeroSMSType = LireSMSType(Net(), AStocke.IdentSMSType, AErreur);
}

void TGestionnaireArticlesInitiauxNatureSanction::Preparer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiNatureSanction>() : nullptr;
    if (!table) return;
    static const struct {
        OCNS Origine;
        TypeGenreSanction Genre;
        const TChaineRessource* Libelle;
    } predefinies[] = {
        {OCNS::OCNS_Pre_Avertissement, GS_Avertissement, &RS_SanctionAvertissement},
        {OCNS::OCNS_Pre_Blame, GS_Blame, &RS_SanctionBlame},
        {OCNS::OCNS_Pre_ExclusionTemporaireEtablissement, GS_ExclusionTemporaireEtablissement,
         &RS_SanctionExclusionEtablissement},
        {OCNS::OCNS_Pre_ExclusionTemporaireClasse, GS_ExclusionTemporaireClasse, &RS_SanctionExclusionClasse},
        {OCNS::OCNS_Pre_ExclusionDefinitive, GS_ExclusionDefinitive, &RS_SanctionExclusionDefinitive},
        {OCNS::OCNS_Pre_ExclusionInternat, GS_ExclusionInternat, &RS_SanctionExclusionInternat},
        {OCNS::OCNS_Pre_ExclusionDP, GS_ExclusionDP, &RS_SanctionExclusionDP},
        {OCNS::OCNS_Pre_Responsabilisation, GS_Responsabilisation, &RS_SanctionResponsabilisation},
    };
    for (const auto& p : predefinies) {
        TypeNatureSanction modele;
        table->RemplirArticleDefaut(modele);
        modele.Libelle = LoadResString(*p.Libelle);
        modele.GenreSanction = p.Genre;
        // Only looking, the label is not even searched.
        const uint32_t numero =
            ARechercheSeule ? ChercherParOrigine(table->IndexOrigine, p.Origine)
                            : TrouverOuCreerPredefini(*table, table->IndexOrigine, table->IndexLibelle, modele,
                                                      p.Origine, false, false);
        ArticleInitialTraite(ARechercheSeule, numero);
    }
}

TNetXi* TInstanciateurNatureSanction::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetNatureSanction::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetNatureSanctionVRTAvantBrivel::ClassInfo;
    else if (base.Avant({22}))
        classe = &TNetNatureSanctionBrvAvant22_0_0::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiNatureSanction>(), u"NATURESANCTION",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiNatureSanction>(),
                                         new TGestionnaireArticlesInitiauxNatureSanction(ANetBase->BaseXi()));
    return net;
}
