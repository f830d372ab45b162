#include "services/internships/ServiceSecteurDActivite.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/orientation/TableBrv_SecteurDActivite.h"
#include "tables/orientation/TableBrv_Spe.h"

TLX_CLASS_IMPL(TServiceSecteurDActivite)

void TServiceSecteurDActivite::DeclarerProxies() {
    TXiSecteurDActivite* t = Base()->XiSecteurDActivite();
    const TDeclarationService& d = IServiceSecteurDActivite::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d, {{u"ANumeroSecteurDActivite", t}, {u"ANumeroCree", t}},
                                                {{u"ASecteurDActivite", t}}));
}

void TServiceSecteurDActivite::CreerSurModele(TypeSecteurDActivite& ASecteurDActivite,
                                              uint32_t& ANumeroCree) {
    VerifierEnumeration(ASecteurDActivite.OrigineCreation, OCSDA_Expl_EnsTechTertiaire);
    ANumeroCree = Base()->XiSecteurDActivite()->CreerArticle(ASecteurDActivite);
}

void TServiceSecteurDActivite::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TypeSecteurDActivite s{};
    Base()->XiSecteurDActivite()->RemplirArticleDefaut(s);
    s.Libelle = ALibelle;
    CreerSurModele(s, ANumeroCree);
}

void TServiceSecteurDActivite::Modifier(uint32_t ANumeroSecteurDActivite,
                                        TypeSecteurDActivite& ASecteurDActivite) {
    VerifierEnumeration(ASecteurDActivite.OrigineCreation, OCSDA_Expl_EnsTechTertiaire);
    ModifierLigneLue<TypeSecteurDActivite>(Base()->XiSecteurDActivite(), ANumeroSecteurDActivite,
                                           [&](TypeSecteurDActivite& s) {
                                               const uint32_t ident = s.Ident;
                                               s = ASecteurDActivite;
                                               s.Ident = ident;
                                           });
}

void TServiceSecteurDActivite::Supprimer(uint32_t ANumeroSecteurDActivite) {
    TBaseXiBrv* b = Base();
    b->XiSecteurDActivite()->VerifierArticle(ANumeroSecteurDActivite, false);
    EnTransaction([&] {
        const std::vector<uint32_t> specialites =
            b->XiSpecialite()->SpecialitesDuSecteur(ANumeroSecteurDActivite);
        if (!specialites.empty()) {
            ComPtr<IServiceSpecialite> service = Fournisseur<IServiceSpecialite>();
            for (uint32_t n : specialites) {
                TypeSpecialite s;
                b->XiSpecialite()->LireArticle(n, s);
                s.NumeroSecteurDActivite = 0;
                service->Modifier(n, s);
            }
        }
        b->XiSecteurDActivite()->Supprimer(ANumeroSecteurDActivite);
    });
}
