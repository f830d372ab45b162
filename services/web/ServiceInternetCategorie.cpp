#include "services/web/ServiceInternetCategorie.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/documents/ServiceBrv_FichierExterne.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/web/TableBrv_InternetInfosDiverses.h"

TLX_CLASS_IMPL(TServiceInternetCategorie)

void TServiceInternetCategorie::DeclarerProxies() {
    TXiInternetCategorie* t = Base()->XiInternetCategorie();
    const TDeclarationService& d = IServiceInternetCategorie::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d, {{u"ANumeroInternetCategorie", t}, {u"ANumeroCree", t}},
                                                {{u"AInternetCategorie", t}}));
    EnregistrerService(IServiceInternetCategorieServeur::Declaration(), 10,
                       {{u"LireImage", u"ANumeroInternetCategorie", t}}, {{u"LireImage", AS_AutoriseTous}});
}

TypeInternetCategorie TServiceInternetCategorie::Lire(uint32_t ANumero) const {
    TypeInternetCategorie c{};
    Base()->XiInternetCategorie()->LireArticle(ANumero, c);
    return c;
}

void TServiceInternetCategorie::CreerSurModele(TypeInternetCategorie& AInternetCategorie, uint32_t& ANumeroCree) {
    VerifierEnumeration(AInternetCategorie.OrigineCreation, OCIC_Pre_Divers);
    ANumeroCree = Base()->XiInternetCategorie()->CreerArticle(AInternetCategorie);
}

void TServiceInternetCategorie::Creer(const String& ANom, bool AAvecReponse, bool APubliee, uint32_t& ANumeroCree) {
    TypeInternetCategorie c{};
    Base()->XiInternetCategorie()->RemplirArticleDefaut(c);
    c.Nom = ANom;
    c.AvecReponse = AAvecReponse;
    c.Publiee = APubliee;
    CreerSurModele(c, ANumeroCree);
}

void TServiceInternetCategorie::ModifierNom(uint32_t ANumeroInternetCategorie, const String& ANom) {
    ModifierLigneLue<TypeInternetCategorie>(Base()->XiInternetCategorie(), ANumeroInternetCategorie,
                                            [&](TypeInternetCategorie& c) { c.Nom = ANom; });
}

void TServiceInternetCategorie::ModifierPubliee(uint32_t ANumeroInternetCategorie, bool APubliee) {
    ModifierLigneLue<TypeInternetCategorie>(Base()->XiInternetCategorie(), ANumeroInternetCategorie,
                                            [&](TypeInternetCategorie& c) { c.Publiee = APubliee; });
}

// The file's name comes from the category's ident only, never from the client's text.
void TServiceInternetCategorie::CreerImage(uint32_t ANumeroInternetCategorie, TFluxSerialisable* AStreamImage) {
    TypeInternetCategorie c = Lire(ANumeroInternetCategorie);
    EnTransaction([&] {
        Fournisseur<IServiceFichierExterne>()->CreerFichier(IntToStr(int64_t(c.Ident)) + u".jpg", GenreFichierImage,
                                                            AStreamImage, c.NumeroFichierExterne);
        Base()->XiInternetCategorie()->ModifierArticle(ANumeroInternetCategorie, c);
    });
}

void TServiceInternetCategorie::ModifierImage(uint32_t ANumeroInternetCategorie, TFluxSerialisable* AStreamImage) {
    TypeInternetCategorie c = Lire(ANumeroInternetCategorie);
    EnTransaction([&] {
        Fournisseur<IServiceFichierExterne>()->ModifierFichier(c.NumeroFichierExterne, AStreamImage, false);
        Base()->XiInternetCategorie()->ModifierArticle(ANumeroInternetCategorie, c);
    });
}

void TServiceInternetCategorie::LireToutesImages(TFluxSerialisable*) {}

void TServiceInternetCategorie::SupprimerImage(uint32_t ANumeroInternetCategorie, bool ASuppressionFichierExterne) {
    TXiInternetCategorie* t = Base()->XiInternetCategorie();
    TypeInternetCategorie c{};
    if (!t->TryLireArticle(ANumeroInternetCategorie, c) || c.NumeroFichierExterne == 0) return;
    const uint32_t fichier = c.NumeroFichierExterne;
    EnTransaction([&] {
        c.NumeroFichierExterne = 0;
        t->ModifierArticle(ANumeroInternetCategorie, c);
        if (ComPtr<IServiceFichierExterne> fichiers = ServiceDeListe<IServiceFichierExterne>(GetListeProxiesServices())) {
            if (ASuppressionFichierExterne)
                fichiers->SupprimerFichier(fichier, true);
            else
                fichiers->SupprimerArticle(fichier);
        }
    });
}

void TServiceInternetCategorie::Supprimer(uint32_t ANumeroInternetCategorie) {
    TBaseXiBrv* b = Base();
    const TypeInternetCategorie c = Lire(ANumeroInternetCategorie);
    EnTransaction([&] {
        const std::vector<uint32_t> infos = b->XiInternetInfosDiverses()->NumerosInfosDeLaCategorie(ANumeroInternetCategorie);
        if (!infos.empty()) {
            ComPtr<IServiceInternetInfosDiverses> service = Fournisseur<IServiceInternetInfosDiverses>();
            for (uint32_t n : infos) service->Supprimer(n);
        }
        // The category goes before its picture: the store refuses a file record still named.
        b->XiInternetCategorie()->Supprimer(ANumeroInternetCategorie);
        if (c.NumeroFichierExterne != 0)
            Fournisseur<IServiceFichierExterne>()->SupprimerFichier(c.NumeroFichierExterne, true);
    });
}

ComPtr<IResultat> TServiceInternetCategorie::LireImage(uint32_t ANumeroInternetCategorie, TFluxSerialisable*& AStream) {
    AStream = nullptr;
    const TypeInternetCategorie c = Lire(ANumeroInternetCategorie);
    AStream = Base()->XiFichierExterne()->ChargerContenu(c.NumeroFichierExterne);
    return nullptr;
}
