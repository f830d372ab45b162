#include "services/appraisals/ServiceOrientationEleve.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/appraisals/RemplacementParModele.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/establishment/TableBrv_Zone.h"
#include "tables/people/TableBrv_Eleve.h"

TLX_CLASS_IMPL(TServiceOrientationEleve)

void TServiceOrientationEleve::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiOrientationEleve();
    const TDeclarationService& d = IServiceOrientationEleve::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroOrientationEleve", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroEleve", b->XiEleve()},
                                                 {u"ATableauEleves", b->XiEleve()},
                                                 {u"ANumeroZone", b->XiZone()}},
                                                {{u"AOrientationEleve", t}}));
}

void TServiceOrientationEleve::VerifierValeurs(const TypeOrientationEleve& AOrientationEleve) {
    VerifierEnumeration(AOrientationEleve.GenreOrientation, CO_OrientationEffective);
    VerifierEnumeration(AOrientationEleve.AvisConseil, AVO_TresFavorable);
    VerifierEnumeration(AOrientationEleve.OrigineSaisie, OSO_Kelvora);
}

void TServiceOrientationEleve::CreerSurModele(TypeOrientationEleve& AOrientationEleve, uint32_t& ANumeroCree) {
    VerifierValeurs(AOrientationEleve);
    ANumeroCree = Base()->XiOrientationEleve()->CreerArticle(AOrientationEleve);
}

void TServiceOrientationEleve::Creer(uint32_t ANumeroEleve, TypeGenreOrientation AGenreOrientation, uint32_t AOrdre,
                                     TypeOrigineSaisieOrientation AOrigineSaisie, uint32_t& ANumeroCree) {
    VerifierEnumeration(AGenreOrientation, CO_OrientationEffective);
    VerifierEnumeration(AOrigineSaisie, OSO_Kelvora);
    Base()->XiEleve()->VerifierArticle(ANumeroEleve, false);
    TXiOrientationEleve* t = Base()->XiOrientationEleve();
    TypeOrientationEleve v{};
    t->RemplirArticleDefaut(v);
    v.NumeroEleve = ANumeroEleve;
    v.GenreOrientation = AGenreOrientation;
    v.Ordre = AOrdre;
    v.OrigineSaisie = AOrigineSaisie;
    ANumeroCree = t->CreerArticle(v);
}

void TServiceOrientationEleve::Modifier(uint32_t ANumeroOrientationEleve, TypeOrientationEleve& AOrientationEleve) {
    VerifierValeurs(AOrientationEleve);
    RemplacerParModele(Base()->XiOrientationEleve(), ANumeroOrientationEleve, AOrientationEleve);
}

void TServiceOrientationEleve::ModifierZone(uint32_t ANumeroOrientationEleve, uint32_t ANumeroZone) {
    TXiOrientationEleve* t = Base()->XiOrientationEleve();
    VerifierModificationAutorisee(t, ANumeroOrientationEleve);
    Base()->XiZone()->VerifierArticle(ANumeroZone, true);
    ModifierLigneLue<TypeOrientationEleve>(t, ANumeroOrientationEleve,
                                           [&](TypeOrientationEleve& v) { v.NumeroZone = ANumeroZone; });
}

void TServiceOrientationEleve::Reporter(uint32_t AEleve, TypeGenreOrientation AType1, TypeGenreOrientation AType2) {
    TXiOrientationEleve* t = Base()->XiOrientationEleve();
    Base()->XiEleve()->VerifierArticle(AEleve, false);
    // Carried onto itself, a stage keeps its wishes as they are: with a gap in its ranks its n-th
    // wish would be copied onto a rank n below its own, which stays, the pupil then asking twice
    // for one thing.
    if (AType1 == AType2) return;
    std::vector<uint32_t> sources;
    for (uint32_t n : t->OrientationsDeLEleve(AEleve))
        if (t->GetArticleExistant(n)->Contenu().GenreOrientation == AType1) sources.push_back(n);
    uint32_t rang = 0;
    for (uint32_t source : sources) {
        ++rang;
        TypeOrientationEleve de{};
        t->LireArticle(source, de);
        uint32_t cible = t->NumeroDOrientationEleve(AEleve, AType2, rang);
        if (cible == 0) {
            TypeOrientationEleve vierge{};
            t->RemplirArticleDefaut(vierge);
            vierge.NumeroEleve = AEleve;
            vierge.GenreOrientation = AType2;
            vierge.Ordre = rang;
            CreerSurModele(vierge, cible);
        }
        TypeOrientationEleve vers{};
        t->LireArticle(cible, vers);
        vers.NumeroOrientation = de.NumeroOrientation;
        vers.NumeroSpecialite = de.NumeroSpecialite;
        vers.NumeroEtablissement = de.NumeroEtablissement;
        vers.NumeroOption = de.NumeroOption;
        vers.Commentaire = de.Commentaire;
        vers.NumeroZone = de.NumeroZone;
        vers.AvisConseil = de.AvisConseil;
        vers.OrigineSaisie = de.OrigineSaisie;
        vers.AvisDetaille = de.AvisDetaille;
        Modifier(cible, vers);
    }
}

ComPtr<IResultat> TServiceOrientationEleve::ReporterOrientationTableauElevesDeType1VersType2(
    std::span<const uint32_t> ATableauEleves, TypeGenreOrientation AType1, TypeGenreOrientation AType2,
    TypeOptionOperationTableau AOption) {
    VerifierEnumeration(AType1, CO_OrientationEffective);
    VerifierEnumeration(AType2, CO_OrientationEffective);
    ComPtr<IResultat> r;
    // No step of a pupil is taken back on its own: a failed pupil keeps what was copied before.
    // The loop runs over pupils, so its failures are named by the pupils' table: a pupil's number
    // read as a wish's would name another row, or none.
    EnTransaction([&] {
        r = ExecuterTableau(
            Base()->XiEleve(), false, ATableauEleves, AOption, CT_ToutesExceptions,
            [&](uint32_t eleve) { Reporter(eleve, AType1, AType2); }, false);
    });
    return r;
}

void TServiceOrientationEleve::Supprimer(uint32_t ANumeroOrientationEleve) {
    TXiOrientationEleve* t = Base()->XiOrientationEleve();
    VerifierSuppressionAutorisee(t, ANumeroOrientationEleve);
    t->Supprimer(ANumeroOrientationEleve);
}

void TServiceOrientationEleve::Oublier(const TServicesBase& AAppelant, std::span<const uint32_t> AVoeux,
                                       uint32_t TypeOrientationEleve::*AChamp) {
    if (AVoeux.empty()) return;
    ComPtr<IServiceOrientationEleve> service;
    GetServiceDeListe(AAppelant.GetListeProxiesServices(), service);
    TXiOrientationEleve* t = static_cast<TBaseXiBrv*>(AAppelant.BaseXi())->XiOrientationEleve();
    for (uint32_t n : AVoeux) {
        TypeOrientationEleve v{};
        t->LireArticle(n, v);
        v.*AChamp = 0;
        service->Modifier(n, v);
    }
}
