#include "storedtables/tables/NetTableBrv_FichierExterne.h"

#include "data/persistence/NetBase.h"

TLX_CLASS_IMPL(TNetFichierExterneCP)
TLX_CLASS_IMPL(TNetFichierExterne)
TLX_CLASS_IMPL(TNetFichierExterneVRTAvant12_0_0)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxFichiersExternes)

namespace {

TypeAppelsServiceFichierExterne& AppelsServiceFichierExterne() {
    static TypeAppelsServiceFichierExterne appels;
    return appels;
}

// The modes of the base: reading from a stream, a working copy.
constexpr int32_t EtatLectureFlux = 11;
constexpr int32_t EtatCopieDeTravail = 9;

} // namespace

void InstallerAppelsServiceFichierExterne(const TypeAppelsServiceFichierExterne& AAppels) {
    AppelsServiceFichierExterne() = AAppels;
}

ComPtr<IInterface> TNetFichierExterneCP::ServiceFichierExterne() const {
    TNetBase* base = NetBaseProprietaire();
    ComPtr<IInterface> service;
    if (base && base->ListeServices()) base->ListeServices()->GetService(IIDServiceFichierExterneStocke, service);
    return service;
}

void TNetFichierExterneCP::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    TNetFichierExterneCP_Base::TraiterPostLecture(AResultat);
    TNetBase* base = NetBaseProprietaire();
    if (!base || base->EtatInclus(EtatLectureFlux) || !AppelsServiceFichierExterne().RollBack) return;
    if (!(TypeVersion(base->GetVersion(), 3) == TypeVersion(base->GetVersionProgramme(), 3))) return;
    if (ComPtr<IInterface> service = ServiceFichierExterne()) AppelsServiceFichierExterne().RollBack(service.get());
}

void TNetFichierExterneCP::TerminerEcriture(ComPtr<IResultat>& AResultat) {
    TNetFichierExterneCP_Base::TerminerEcriture(AResultat);
    TNetBase* base = NetBaseProprietaire();
    if (!base || base->EtatInclus(EtatCopieDeTravail) || !AppelsServiceFichierExterne().SupprimerRollBackInformations)
        return;
    if (ComPtr<IInterface> service = ServiceFichierExterne())
        AppelsServiceFichierExterne().SupprimerRollBackInformations(service.get());
}

void TNetFichierExterneCP::StockeVersArticle(const TypeNetFichierExterneCP& AStocke, TypeFichierExterne& AArticle,
                                             uint8_t, ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetFichierExterneCP::ArticleVersStocke(const TypeFichierExterne& AArticle, TypeNetFichierExterneCP& AStocke,
                                             uint8_t, uint32_t, ComPtr<IResultat>&) {
    AStocke = AArticle;
}

int32_t TNetFichierExterneCP::DeclarerStructure(TStructureTable* AStructure) {
    AStructure->NomTable = u"SLV_FICHIEREXTERNE";
    auto colonne = [AStructure](std::unique_ptr<TStructureChamp> AChamp, bool ANullInterdit) {
        AChamp->FNullInterdit = ANullInterdit;
        return AStructure->AjouterChamp(std::move(AChamp));
    };
    TStructureChamp* ident = colonne(std::make_unique<TStructureChampCardinal>(u"IDENT"), true);
    TStructureChamp* genre = colonne(std::make_unique<TStructureChampCardinal>(u"GENRE"), true);
    TStructureChamp* chemin = colonne(std::make_unique<TStructureChampChaine>(u"CHEMINRELATIF", 255), true);
    colonne(std::make_unique<TStructureChampInteger>(u"TAILLE"), false);
    colonne(std::make_unique<TStructureChampChaine>(u"CHECKSUM", 65), false);
    AStructure->SetClePrimaire(std::make_unique<TStructureContraintePK>(
        u"PK_SLV_FICHIEREXTERNE", std::vector<TStructureChamp*>{ident}));
    AStructure->AjouterIndex(std::make_unique<TStructureIndex>(u"IX_SLV_FICHIEREXTERNE", true,
                                                               std::vector<TStructureChamp*>{genre, chemin}));
    return 1;
}

void TNetFichierExterneCP::RemplirValeurs(TStructureTable* AStructure, const void* AEnregistrement) {
    const auto& stocke = *static_cast<const TypeNetFichierExterneCP*>(AEnregistrement);
    auto valeur = [AStructure](const char16_t* ANom, auto AValeur) {
        if (TStructureChamp* champ = AStructure->ChercherChamp(ANom)) champ->SetValeur(AValeur);
    };
    valeur(u"IDENT", stocke.Ident);
    valeur(u"GENRE", stocke.Genre);
    valeur(u"CHEMINRELATIF", stocke.CheminRelatif);
    valeur(u"TAILLE", int32_t(uint32_t(uint64_t(stocke.Taille))));
    valeur(u"CHECKSUM", stocke.Checksum);
}

void TNetFichierExterneVRTAvant12_0_0::StockeVersArticle(const TypeNetFichierExterneVRTAvant12_0_0& AStocke,
                                                         TypeFichierExterne& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    if (AStocke.Genre == 1)
        AArticle.Genre = 1;
    else if (AStocke.Genre == 2)
        AArticle.Genre = 6;
    AArticle.CheminRelatif = AStocke.CheminRelatif;
    AArticle.Taille = AStocke.Taille;
    AArticle.Checksum = AStocke.Checksum;
}

void TGestionnaireArticlesInitiauxFichiersExternes::Creer(bool) {
    if (auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiFichierExterne>() : nullptr)
        table->InitialiserConfiguration(FNetBase->NomFichier());
}

TNetXi* TInstanciateurFichierExterne::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {12}) ? &TNetFichierExterneVRTAvant12_0_0::ClassInfo
                                                                      : &TNetFichierExterne::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiFichierExterne>(), u"FICHIEREXTERNE",
                                  base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {11, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiFichierExterne>(),
                                         new TGestionnaireArticlesInitiauxFichiersExternes(ANetBase->BaseXi(), ANetBase));
    return net;
}
