#include "services/documents/ServiceRapportDImport.h"

#include "tables/establishment/CheminFichierExterne.h"
#include "tables/establishment/TableCP_FichierExterne.h"

TLX_SERVICE_IMPL(IServiceRapportDImport)
// Fetching a report is a read.
TLX_SERVICE_NIVEAUX(IServiceRapportDImport, NAC_Modification, (RecupererStreamFichier, NAC_Consultation))
TLX_CLASS_IMPL(TServiceRapportDImport)

TServiceRapportDImport::TServiceRapportDImport(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase,
                                               TXiRapportDImport* ATable)
    : TServiceBrivel(AListe, ABase), FTable(ATable) {}

void TServiceRapportDImport::DeclarerProxies() {
    EnregistrerService(IServiceRapportDImport::Declaration(), -1,
                       {{u"Creer", u"ANumeroCree", FTable},
                        {u"Modifier", u"ANumeroRapportDImport", FTable},
                        {u"Supprimer", u"ANumeroRapportDImport", FTable},
                        {u"RecupererStreamFichier", u"ANumeroRapportDImport", FTable}},
                       {{u"RecupererStreamFichier", AS_AutoriseAutresConnexions}});
}

ComPtr<IServiceFichierExterne> TServiceRapportDImport::Fichiers() const {
    ComPtr<IServiceFichierExterne> service;
    GetServiceFichierExterne(GetListeProxiesServices(), service);
    return service;
}

void TServiceRapportDImport::AvantSuppression(uint32_t) {}

void TServiceRapportDImport::Creer(const String& ALibelle, const TDateTime& ADate, uint32_t ACreateur,
                                   TFluxSerialisable* AStreamFichier, const TypeProduitsMessage& AProduitsUtilisateurs,
                                   uint32_t& ANumeroCree) {
    const String nom = NomRelatifDepuisLibelle(ALibelle, u".xml");
    if (nom.empty() || !AStreamFichier) LeverContexteIncorrect();
    EnTransaction([&] {
        uint32_t fichier = 0;
        Fichiers()->CreerFichier(nom, TXiRapportDImport::GenreFichierRapport, AStreamFichier, fichier);
        TypeRapportDImport rapport;
        FTable->RemplirArticleDefaut(rapport);
        rapport.Libelle = ALibelle;
        rapport.Date = ADate;
        rapport.Createur = ACreateur;
        rapport.ProduitsUtilisateurs = AProduitsUtilisateurs;
        rapport.NumeroFichierExterne = fichier;
        ANumeroCree = FTable->CreerArticle(rapport);
    });
}

void TServiceRapportDImport::Modifier(uint32_t ANumeroRapportDImport, const TDateTime& ADate, uint32_t ACreateur,
                                      TFluxSerialisable* AStreamFichier) {
    TypeRapportDImport rapport;
    if (!FTable->TryLireArticle(ANumeroRapportDImport, rapport)) LeverArticleInexistant(FTable);
    if (!AStreamFichier) LeverContexteIncorrect();
    EnTransaction([&] {
        Fichiers()->ModifierFichier(rapport.NumeroFichierExterne, AStreamFichier, false);
        rapport.Date = ADate;
        rapport.Createur = ACreateur;
        FTable->ModifierArticle(ANumeroRapportDImport, rapport);
    });
}

void TServiceRapportDImport::Supprimer(uint32_t ANumeroRapportDImport) {
    EnTransaction([&] {
        VerifierSuppressionAutorisee(FTable, ANumeroRapportDImport);
        AvantSuppression(ANumeroRapportDImport);
        TypeRapportDImport rapport;
        FTable->LireArticle(ANumeroRapportDImport, rapport);
        FTable->Supprimer(ANumeroRapportDImport);
        if (FTable->FichiersExternes() && FTable->FichiersExternes()->Existe(rapport.NumeroFichierExterne))
            Fichiers()->SupprimerFichier(rapport.NumeroFichierExterne, true);
    });
}

void TServiceRapportDImport::RecupererStreamFichier(uint32_t ANumeroRapportDImport, TFluxSerialisable*& AStream) {
    TypeRapportDImport rapport;
    FTable->LireArticle(ANumeroRapportDImport, rapport);
    Fichiers()->GetStreamFichier(rapport.NumeroFichierExterne, AStream);
}
