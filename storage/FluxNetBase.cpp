#include "storage/FluxNetBase.h"

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/FichierNetBase.h"
#include "data/persistence/NetBase.h"
#include "data/persistence/Rapport.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"
#include "foundation/serialisation/Erreur.h"
#include "storage/FichierNetBase.h"

bool EcrireCopieMonoFichier(TNetBase* ABase, const std::vector<String>& AExclus, TBinaryFormatterWithSize* AFormateur) {
    ComPtr<IFichierNetBaseFormatter> fichier = ABase ? Supports<IFichierNetBaseFormatter>(ABase->Fichier()) : nullptr;
    IListeNetFormatterClass* classes = ABase ? ABase->ListeNetFormatterClass() : nullptr;
    if (!fichier || !classes || !fichier->GetFormatter()) return false;
    TClasseNetFormatter classe = classes->ChoisirClassePourFichier(fichier.get());
    if (!classe)
        throw EExceptionFormatFichierInconnu(NouvelleErreur(fichier_netbase_messages::SFormatInconnu).get());
    std::unique_ptr<TNetFormatter> formateur = TNetFormatter::CreerSurFichier(classe, fichier.get());
    auto* mono = dynamic_cast<INetFormatterMonoFichier*>(formateur.get());
    TMemoryStream copie;
    if (!mono || !mono->CopierSansNetDonnees(AExclus, &copie)) return false;
    AFormateur->WriteStream(&copie);
    return true;
}

void EcrireFluxNetBase(TNetBase* ABase, const std::vector<String>& AExclus, TStream* AFlux) {
    try {
        TBinaryFormatterWithSize formateur(TEncoding::UTF8(), true, AFlux, false);
        formateur.WriteString(ABase->NomFichier());
        if (!AExclus.empty()) {
            try {
                if (EcrireCopieMonoFichier(ABase, AExclus, &formateur)) return;
            } catch (const EExceptionFormatFichierInconnu&) {
                throw;
            } catch (const Exception&) {
                // The whole base, below.
            }
        }
        ABase->EcrireDansFormatterTaille(&formateur, false);
    } catch (const Exception&) {
    }
}
