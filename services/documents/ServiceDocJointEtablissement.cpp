#include "services/documents/ServiceDocJointEtablissement.h"

#include "declarations/lessonbook/ServicesInternet.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/documents/ServiceFichierExterne.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/establishment/CheminFichierExterne.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/web/TableBrv_InternetRelationActualiteDocJointEtablissement.h"
#include "tables/web/TableBrv_InternetRelationEvenementDocJointEtablissement.h"

TLX_CLASS_IMPL(TServiceDocJointEtablissement)

void TServiceDocJointEtablissement::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiDocJointEtablissement* t = b->XiDocJointEtablissement();
    const TDeclarationService& d = IServiceDocJointEtablissement::Declaration();
    std::vector<TParametreArticle> articles = ParametresArticlesParNom(
        d, {{u"ANumeroDocJointEtablissement", t}, {u"ATableau", t}, {u"ANumeroCree", t}}, {});
    articles.push_back({u"Creer", u"ALienExterne.NumeroFichierExterne", b->XiFichierExterne()});
    EnregistrerService(d, 10, articles);
    // A fetch of a file: allowed to the holder of the exclusive mode and to the other connections.
    EnregistrerService(IServiceDocJointEtablissementServeur::Declaration(), 10,
                       {{u"RecupererSurLeClient", u"ANumeroDocJointEtablissement", t}},
                       {{u"RecupererSurLeClient", 0x0C}});
}

TypeDocJointEtablissement TServiceDocJointEtablissement::Lire(uint32_t ANumero) const {
    TypeDocJointEtablissement d{};
    Base()->XiDocJointEtablissement()->LireArticle(ANumero, d);
    return d;
}

String TServiceDocJointEtablissement::NomFichier(const String& ALibelle) {
    const String nom = NomRelatifDepuisLibelle(ALibelle, u"");
    if (nom.empty()) LeverContexteIncorrect();
    return TXiDocJointEtablissement::DossierDesDocuments() + nom;
}

void TServiceDocJointEtablissement::Creer(const TypeLienExterne& ALienExterne, uint32_t& ANumeroCree) {
    VerifierEnumeration(ALienExterne.NatureDocument, DJ_Fichier);
    TXiDocJointEtablissement* t = Base()->XiDocJointEtablissement();
    // The document would read, rewrite, rename and delete the record's file: only a file of the
    // establishment's documents, never a teacher's document, a letter or a photo.
    if (const uint32_t fichier = ALienExterne.NumeroFichierExterne; fichier != 0) {
        VerifierReferenceOuZero(Base()->XiFichierExterne(), fichier);
        if (Base()->XiFichierExterne()->GetArticleExistant(fichier)->Contenu().Genre != GenreFichierDocument)
            LeverContexteIncorrect();
    }
    EnTransaction([&] {
        TypeDocJointEtablissement d{};
        t->RemplirArticleDefaut(d);
        d.LienExterne = ALienExterne;
        ANumeroCree = t->CreerArticle(d);
    });
}

void TServiceDocJointEtablissement::CreerPieceJointe(const String& AAdressePhysique, const String& ALibellePublie,
                                                     TFluxSerialisable* AStream, uint32_t& ANumeroCree) {
    const String nom = NomFichier(ALibellePublie);
    if (!AStream) LeverContexteIncorrect();
    TXiDocJointEtablissement* t = Base()->XiDocJointEtablissement();
    // Refused before the file is written: the table would refuse the row only after it.
    if (t->DocumentDeLibelle(ALibellePublie) != 0) throw EExceptionCreationImpossible(t);
    EnTransaction([&] {
        TypeLienExterne lien;
        lien.Initialiser();
        lien.AdressePhysique = AAdressePhysique.empty() ? ALibellePublie : AAdressePhysique;
        lien.LibellePublie = ALibellePublie;
        Fournisseur<IServiceFichierExterne>()->CreerFichier(nom, GenreFichierDocument, AStream,
                                                            lien.NumeroFichierExterne);
        Creer(lien, ANumeroCree);
    });
}

void TServiceDocJointEtablissement::Modifier(uint32_t ANumero, const String& AAdressePhysique,
                                             TFluxSerialisable* AStream) {
    TBaseXiBrv* b = Base();
    TXiDocJointEtablissement* t = b->XiDocJointEtablissement();
    VerifierModificationAutorisee(t, ANumero);
    const TypeDocJointEtablissement d = Lire(ANumero);
    if (!AStream) LeverContexteIncorrect();
    EnTransaction([&] {
        const uint32_t fichier = d.LienExterne.NumeroFichierExterne;
        Fournisseur<IServiceFichierExterne>()->ModifierFichier(fichier, AStream, false);
        String adresse = AAdressePhysique;
        if (adresse.empty()) {
            // The last part of the file's relative name.
            TypeFichierExterne f;
            b->XiFichierExterne()->LireArticle(fichier, f);
            const size_t separateur = f.CheminRelatif.find_last_of(u"\\/:");
            adresse = separateur == String::npos ? f.CheminRelatif : f.CheminRelatif.substr(separateur + 1);
        }
        ModifierLigneLue<TypeDocJointEtablissement>(t, ANumero, [&](TypeDocJointEtablissement& r) {
            r.LienExterne.AdressePhysique = adresse;
        });
    });
}

void TServiceDocJointEtablissement::ModifierLibellePublie(uint32_t ANumero, const String& ALibellePublie) {
    TXiDocJointEtablissement* t = Base()->XiDocJointEtablissement();
    VerifierModificationAutorisee(t, ANumero);
    const TypeDocJointEtablissement d = Lire(ANumero);
    const bool fichier = d.LienExterne.EstUnFichier() && d.LienExterne.NumeroFichierExterne != 0;
    const String nom = fichier ? NomFichier(ALibellePublie) : String();
    EnTransaction([&] {
        ModifierLigneLue<TypeDocJointEtablissement>(t, ANumero, [&](TypeDocJointEtablissement& r) {
            r.LienExterne.LibellePublie = ALibellePublie;
        });
        if (fichier) Fournisseur<IServiceFichierExterne>()->ModifierNomFichier(d.LienExterne.NumeroFichierExterne, nom);
    });
}

void TServiceDocJointEtablissement::Supprimer(uint32_t ANumero) {
    TBaseXiBrv* b = Base();
    TXiDocJointEtablissement* t = b->XiDocJointEtablissement();
    VerifierSuppressionAutorisee(t, ANumero);
    EnTransaction([&] {
        const TypeDocJointEtablissement d = Lire(ANumero);
        SupprimerParLeurService<IServiceInternetRelationActualiteDocJointEtablissement>(
            *this, b->XiInternetRelationActualiteDocJointEtablissement()->LiensDeDocument(ANumero));
        SupprimerParLeurService<IServiceInternetRelationEvenementDocJointEtablissement>(
            *this, b->XiInternetRelationEvenementDocJointEtablissement()->LiensDeDocument(ANumero));
        t->Supprimer(ANumero);
        const uint32_t fichier = d.LienExterne.NumeroFichierExterne;
        if (!d.LienExterne.EstUnFichier() || fichier == 0 || !AvecFichiersExternes(*this)) return;
        // A record another document still names stays with it.
        TypeDocJointEtablissement cle{};
        cle.LienExterne.NumeroFichierExterne = fichier;
        if (!t->IndexFichierExterne->NumerosCorrespondants(cle, 1).empty()) return;
        Fournisseur<IServiceFichierExterne>()->SupprimerFichier(fichier, true);
    });
}

ComPtr<IResultat> TServiceDocJointEtablissement::SupprimerTableau(std::span<const uint32_t> ATableau,
                                                                  TypeOptionOperationTableau AOption) {
    VerifierOptionTableau(AOption);
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiDocJointEtablissement(), true, ATableau, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}

ComPtr<IResultat> TServiceDocJointEtablissement::RecupererSurLeClient(uint32_t ANumero, TFluxSerialisable*& AStream) {
    VerifierModificationAutorisee(Base()->XiDocJointEtablissement(), ANumero);
    const TypeDocJointEtablissement d = Lire(ANumero);
    AStream = LireFichierExterne(Base()->XiFichierExterne(), d.LienExterne.NumeroFichierExterne);
    return nullptr;
}
