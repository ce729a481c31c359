# Script: installs the icon packages of SOURCE_DIR's lock file into ICON_DIR, unless another build already has.
file(LOCK "${ICON_DIR}.lock")
if(NOT EXISTS "${ICON_DIR}/installed")
    file(COPY "${SOURCE_DIR}/package.json" "${SOURCE_DIR}/package-lock.json" "${SOURCE_DIR}/.npmrc" DESTINATION "${ICON_DIR}")
    execute_process(COMMAND npm ci --ignore-scripts WORKING_DIRECTORY "${ICON_DIR}" COMMAND_ERROR_IS_FATAL ANY)
    file(TOUCH "${ICON_DIR}/installed")
endif()
