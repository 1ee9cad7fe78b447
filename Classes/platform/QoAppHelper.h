// QoAppHelper: the export and import folders under the sharable root, and the
// support e-mail. Stateless; folder work is asked of the host.
#pragma once

#include <string>

class QoAppHelper {
public:
    /// "export" / "import".
    static std::string getExportFolderName();
    static std::string getImportFolderName();
    /// The sharable root, a separator, then the folder name.
    static std::string getExportPath();
    static std::string getImportPath();
    /// Asks the host to create the folder under the sharable root, then removes the files this program wrote
    /// there; false (nothing removed) when the host refused or could not make the folder.
    static bool prepareExportPath();
    static bool prepareImportPath();
    /// The support message body: localised request, app id and version, system and device facts.
    static std::string supportEmailBody();
    /// Opens the host's e-mail composer to address with an empty subject and the support body;
    /// false when no composer could be opened.
    static bool sendEmail(const std::string& address);
};
